#pragma once
#include <QString>

// A small file system of its own at `pasta`, for as long as it lives, seen
// by this thread only (which runs what it tests): a full disk without
// filling the machine's. Not Montado() where this user may not mount.
class DiscoPequeno {
 public:
  DiscoPequeno(const QString& pasta, int kib);
  ~DiscoPequeno();
  DiscoPequeno(const DiscoPequeno&) = delete;
  DiscoPequeno& operator=(const DiscoPequeno&) = delete;
  bool Montado() const { return montado_; }
  // Fills what is left of it with one file.
  void Enche() const;

 private:
  QString pasta_;
  bool montado_ = false;
};

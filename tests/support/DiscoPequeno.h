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
  // Fills it with that file until at most `bytes` are left (in its blocks).
  void DeixaLivres(qint64 bytes) const;
  // What is left of it, in bytes.
  qint64 Livres() const;
  // Takes that file away again: room made.
  void Esvazia() const;

 private:
  QString pasta_;
  bool montado_ = false;
};

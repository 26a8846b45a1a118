#pragma once
#include <QString>

// For its lifetime the calling thread meets the file system as another,
// unprivileged user, so that the modes of files and folders stop its writes.
// A test run by root would write any file whatever its mode: the thread's
// file-system uid goes to 65534, which drops its file capabilities too.
// Run by any other user, nothing changes: a mode that denies the owner stops
// the owner as well.
class ComoOutroUsuario {
 public:
  ComoOutroUsuario();
  ~ComoOutroUsuario();
  ComoOutroUsuario(const ComoOutroUsuario&) = delete;
  ComoOutroUsuario& operator=(const ComoOutroUsuario&) = delete;
  // Whether the modes now stop this thread's writes.
  bool Efetivo() const;

 private:
  bool trocou_ = false;
};

// Sets the permissions of a file or folder as octal `modo` (0444, 0555...).
bool DefineModo(const QString& caminho, unsigned modo);

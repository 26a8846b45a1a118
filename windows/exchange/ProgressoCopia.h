#pragma once
#include <memory>

class QProgressBar;
class QProgressDialog;
class QWidget;

// The progress of a copy of recipes that may take long (an import or an
// export): the form's own bar, and, once the copy has run for a moment, a box
// with Cancel over the form. Each step lets the program's events through, so
// that the windows are drawn and the box answers meanwhile.
class ProgressoCopia {
 public:
  // Shows `barra` at 0 of `passos`; the box takes the title of `dono`.
  ProgressoCopia(QWidget& dono, QProgressBar& barra, int passos);
  ~ProgressoCopia();
  ProgressoCopia(const ProgressoCopia&) = delete;
  ProgressoCopia& operator=(const ProgressoCopia&) = delete;

  // One step done; false once the user has cancelled.
  bool Avanca();
  bool Cancelada() const;

  // How long a copy runs before the box appears, in milliseconds; answers
  // the wait before. Tests set 0.
  static int DefineEspera(int ms);

 private:
  QProgressBar& barra;
  std::unique_ptr<QProgressDialog> caixa;
};

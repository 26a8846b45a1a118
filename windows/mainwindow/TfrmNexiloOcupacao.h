#pragma once
#include <QPointer>

#include "windows/mainwindow/TfrmNexilo.h"

// While a device action runs every other action of the window is off, so that
// a click handled during a device wait never starts a second one. An action
// inside another leaves the state to the outer one. Turning the controls off
// takes their focus: it goes back when they come on again.
class TfrmNexilo::Ocupacao {
 public:
  explicit Ocupacao(TfrmNexilo& janela) : janela_(janela), externa_(!janela.ocupado) {
    if (!externa_) return;
    janela_.ocupado = true;
    foco_ = janela_.focusWidget();  // kept also while another window is active
    janela_.HabilitaAcoes(false);
  }
  ~Ocupacao() {
    if (!externa_) return;
    janela_.HabilitaAcoes(true);
    janela_.ocupado = false;
    if (foco_) janela_.DevolveFoco(foco_);
  }
  Ocupacao(const Ocupacao&) = delete;
  Ocupacao& operator=(const Ocupacao&) = delete;

 private:
  TfrmNexilo& janela_;
  bool externa_;
  QPointer<QWidget> foco_;
};

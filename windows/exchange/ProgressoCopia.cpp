#include "windows/exchange/ProgressoCopia.h"

#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>

#include <utility>

#include "frame/LarguraTitulo.h"

namespace {

int espera = 1000;

}  // namespace

int ProgressoCopia::DefineEspera(int ms) {
  return std::exchange(espera, ms);
}

ProgressoCopia::ProgressoCopia(QWidget& dono, QProgressBar& barra_, int passos)
    : barra(barra_), caixa(std::make_unique<QProgressDialog>(&dono)) {
  barra.setRange(0, passos);
  barra.setValue(0);
  barra.show();
  caixa->setWindowTitle(dono.windowTitle());
  caixa->setLabelText(dono.windowTitle());
  CabeOTitulo(*caixa);
  // Modal, the box lets only its own Cancel through while the copy runs.
  caixa->setWindowModality(Qt::WindowModal);
  caixa->setMinimumDuration(espera);
  // At its maximum the box would reset itself and forget a Cancel taken
  // during the last step; the copy ends it.
  caixa->setAutoReset(false);
  caixa->setAutoClose(false);
  caixa->setRange(0, passos);
  caixa->setValue(0);
}

ProgressoCopia::~ProgressoCopia() {
  barra.hide();
}

bool ProgressoCopia::Avanca() {
  barra.setValue(barra.value() + 1);
  caixa->setValue(barra.value());
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return !Cancelada();
}

bool ProgressoCopia::Cancelada() const {
  return caixa->wasCanceled();
}

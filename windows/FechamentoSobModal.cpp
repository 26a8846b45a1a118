#include "windows/FechamentoSobModal.h"

#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <utility>

#if NEXILO_XCB
#include "windows/mainwindow/xcb/FechamentoNoXcb.h"
#endif

FechamentoSobModal::FechamentoSobModal(QWidget& janela, std::function<void()> aoFechar) {
#if NEXILO_XCB
  desvio = DesviaFechamentoNoXcb(janela.winId(), std::move(aoFechar));
#else
  (void)janela;
  (void)aoFechar;
#endif
}

FechamentoSobModal::~FechamentoSobModal() = default;

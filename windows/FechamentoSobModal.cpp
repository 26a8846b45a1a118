/*
 * Ties the native close diversion to the object's lifetime; builds without NEXILO_XCB ignore the
 * callback and divert nothing.
 */
#include "windows/FechamentoSobModal.h"

#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <utility>

#if NEXILO_XCB
#include "windows/mainwindow/xcb/FechamentoNoXcb.h"
#endif

FechamentoSobModal::FechamentoSobModal(QWidget& janela_, std::function<void()> aoFechar) : janela(janela_) {
#if NEXILO_XCB
  desvio = DesviaFechamentoNoXcb(janela.winId(), std::move(aoFechar));
#else
  (void)aoFechar;
#endif
}

// The diversion takes it as the events run.
void FechamentoSobModal::TomaRetido() {
#if NEXILO_XCB
  if (desvio != nullptr) TomaEntradaRetidaNoXcb(janela.winId());
#endif
}

// Defaulted here because unique_ptr needs the filter's complete type to delete it.
FechamentoSobModal::~FechamentoSobModal() = default;

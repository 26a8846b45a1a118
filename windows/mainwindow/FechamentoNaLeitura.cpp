/*
 * Looks for a waiting close of the main window and has it handled alone. Without NEXILO_XCB
 * nothing is taken and the answer is false.
 */
#include "windows/mainwindow/FechamentoNaLeitura.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if NEXILO_XCB
#include "windows/mainwindow/xcb/FechamentoNoXcb.h"
#include "windows/mainwindow/xcb/FilaDoQt.h"
#endif

void TomaFechamentoNaLeitura(QWidget& principal, const char* versaoDoQt) {
#if NEXILO_XCB
  if (QApplication::activeModalWidget() != nullptr) return;
  const QWindow* janela = principal.windowHandle();
  // The handle is null until the window has a native one, and winId() needs it.
  if (janela == nullptr || !FechamentoPedidoNoXcb(janela->winId(), versaoDoQt)) return;
  TomaSoOFechamentoNoXcb(janela->winId());
#else
  (void)principal;
  (void)versaoDoQt;
#endif
}

bool FechamentoTomadoNaLeitura(const char* versaoDoQt) {
#if NEXILO_XCB
  // The platform is checked first, so Qt's queue is looked up only on xcb.
  return QGuiApplication::platformName() == QLatin1String("xcb") && OlharNaFilaDoQt(versaoDoQt) != nullptr;
#else
  (void)versaoDoQt;
  return false;
#endif
}

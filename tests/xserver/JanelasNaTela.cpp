/*
 * Answers from Qt's own state which window is in front or has the keys, and watches or closes
 * windows while the event loop runs. The recorder is an event filter on the whole application, so
 * the QApplication must exist before it; the closer works from a timer, one window a tick.
 */
#include "tests/xserver/JanelasNaTela.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include "tests/windows/MainWindowFixture.h"

namespace windowtest {

QString Classe(const QWidget* w) { return w != nullptr ? QString(w->metaObject()->className()) : QString(); }

bool TemOTeclado(const QWidget* janela) {
  return QTest::qWaitFor([janela] { return QGuiApplication::focusWindow() == janela->windowHandle(); },
                         kEsperaMs);
}

WId JanelaNoTopo() {
  QWidget* topo = QApplication::activePopupWidget();
  if (topo == nullptr) topo = QApplication::activeModalWidget();
  if (topo == nullptr) topo = QApplication::activeWindow();
  // internalWinId() gives 0 where winId() would create the native window.
  return topo != nullptr ? topo->internalWinId() : 0;
}

JanelasMostradas::JanelasMostradas() { qApp->installEventFilter(this); }

bool JanelasMostradas::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (evento->type() == QEvent::Show && w != nullptr && w->isWindow() && !IsProgressBox(w)) classes << Classe(w);
  // False lets the event go on to its widget.
  return false;
}

FechaTudo::FechaTudo() {
  // Zero fires whenever the loop is idle, a modal's own nested loop included.
  timer_.setInterval(0);
  timer_.callOnTimeout([] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || IsProgressBox(modal)) return;
    // Tested before QDialog, its base, whose branch would end the box with Rejected, 0, instead of
    // a button's code.
    if (auto* caixa = qobject_cast<QMessageBox*>(modal)) return caixa->done(QMessageBox::Cancel);
    if (auto* dialogo = qobject_cast<QDialog*>(modal)) return dialogo->done(QDialog::Rejected);
    modal->close();
  });
}

}  // namespace windowtest

// Whether a press is a held key's repeat, as the key filter tells it to
// what acts on a press: an X server's repeats come unmarked, as a release
// and a press with one time.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "windows/keys/TeclasDeOutraJanela.h"

namespace {

// What TeclaRepetida answered for each press the box got, while it was delivered.
class Espiao : public QObject {
 public:
  std::vector<bool> respostas;

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::KeyPress) respostas.push_back(TeclaRepetida(static_cast<QKeyEvent&>(*evento)));
    return false;
  }
};

void Envia(QWidget& alvo, QEvent::Type tipo, ulong momento) {
  QKeyEvent tecla(tipo, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, QStringLiteral("\r"));
  tecla.setTimestamp(momento);
  QApplication::sendEvent(&alvo, &tecla);
}

TEST(TeclaRepetida, AnUnmarkedRepeatIsToldWhileItIsDeliveredAndNoOtherPressAfterIt) {
  FiltraTeclasDeOutraJanela();
  QLineEdit caixa;
  caixa.show();
  caixa.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&caixa));
  caixa.setFocus();
  Espiao espiao;
  caixa.installEventFilter(&espiao);
  Envia(caixa, QEvent::KeyPress, 10);
  Envia(caixa, QEvent::KeyRelease, 50);
  Envia(caixa, QEvent::KeyPress, 50);  // the server's repeat: the time of the release before it
  Envia(caixa, QEvent::KeyRelease, 70);
  Envia(caixa, QEvent::KeyPress, 90);  // pressed again
  EXPECT_EQ(espiao.respostas, (std::vector<bool>{false, true, false}));
  // A press not delivered yet is judged by Qt's mark alone.
  const QKeyEvent outra(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  Envia(caixa, QEvent::KeyRelease, 110);
  Envia(caixa, QEvent::KeyPress, 110);
  EXPECT_FALSE(TeclaRepetida(outra));
}

}  // namespace

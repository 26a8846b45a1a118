#include "frame/LarguraTitulo.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The icon, the minimise, maximise and close buttons and the padding around
// them, as common window managers draw them.
constexpr int kMolduraDoTitulo = 160;

// Title bars show the caption in a bold face of about the interface's size.
QFont FonteDoTitulo() {
  QFont fonte = QApplication::font("QMdiSubWindowTitleBar");
  fonte.setBold(true);
  return fonte;
}

class TituloInteiro : public QObject {
 public:
  explicit TituloInteiro(QWidget& janela) : QObject(&janela), janela_(janela) {
    janela.installEventFilter(this);
    Aplica();
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type tipo = evento->type();
    if (objeto == &janela_ && (tipo == QEvent::WindowTitleChange || tipo == QEvent::Show)) Aplica();
    return false;
  }

 private:
  void Aplica() {
    const int largura = LarguraDoTitulo(janela_, janela_.windowTitle());
    if (janela_.minimumWidth() < largura) janela_.setMinimumWidth(largura);
  }

  QWidget& janela_;
};

}  // namespace

int LarguraDoTitulo(const QWidget& janela, const QString& titulo) {
  const int largura = QFontMetrics(FonteDoTitulo()).horizontalAdvance(titulo) + kMolduraDoTitulo;
  const QScreen* tela = janela.screen();
  return tela ? std::min(largura, tela->availableGeometry().width()) : largura;
}

void CabeOTitulo(QWidget& janela) {
  new TituloInteiro(janela);
}

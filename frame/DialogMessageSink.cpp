#include "frame/DialogMessageSink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

#include "frame/LarguraTitulo.h"
#include "frame/SkinData.h"
#include "frame/TdmGlobal.h"

namespace {

struct ButtonRow {
  platform::MessageButton button;
  QMessageBox::StandardButton standard;
  const char* caption;  // key of the skin's caption set
};

constexpr ButtonRow kButtons[] = {
    {platform::Ok, QMessageBox::Ok, "MSG_BTN_OK"},
    {platform::Cancel, QMessageBox::Cancel, "MSG_BTN_CANCEL"},
    {platform::Yes, QMessageBox::Yes, "MSG_BTN_YES"},
    {platform::No, QMessageBox::No, "MSG_BTN_NO"},
    {platform::Abort, QMessageBox::Abort, "MSG_BTN_ABORT"},
    {platform::Retry, QMessageBox::Retry, "MSG_BTN_RETRY"},
    {platform::Ignore, QMessageBox::Ignore, "MSG_BTN_IGNORE"},
    {platform::All, QMessageBox::YesToAll, "MSG_BTN_ALL"},
    {platform::NoToAll, QMessageBox::NoToAll, "MSG_BTN_NOTOALL"},
    {platform::YesToAll, QMessageBox::SaveAll, "MSG_BTN_YESTOALL"},
    {platform::Help, QMessageBox::Help, "MSG_BTN_HELP"},
    {platform::Close, QMessageBox::Close, "MSG_BTN_CLOSE"},
};

QMessageBox::Icon IconOf(platform::MessageKind kind) {
  switch (kind) {
    case platform::MessageKind::Warning:
      return QMessageBox::Warning;
    case platform::MessageKind::Error:
      return QMessageBox::Critical;
    case platform::MessageKind::Confirmation:
      return QMessageBox::Question;
    case platform::MessageKind::Information:
      break;
  }
  return QMessageBox::Information;
}

// Qt sizes a message box to its text, leaving its caption to be cut by the
// title bar: the box is widened after each of Qt's sizings until it shows.
class CaixaMensagem : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  bool event(QEvent* evento) override {
    const bool tratado = QMessageBox::event(evento);
    if (evento->type() == QEvent::LayoutRequest) Alarga();
    return tratado;
  }
  void showEvent(QShowEvent* evento) override {
    QMessageBox::showEvent(evento);
    Alarga();
  }

 private:
  // Never narrower than Qt's own sizing fixed: a size the window system
  // reports late may have shrunk the box below it.
  void Alarga() {
    const int largura = std::max(LarguraDoTitulo(*this, windowTitle()), minimumWidth());
    if (!isVisible() || width() >= largura) return;
    const int altura = layout() && layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(largura) : height();
    setFixedSize(largura, std::max(altura, minimumSizeHint().height()));
  }
};

// The box belongs to the window it speaks for: the active one, or, while the
// focus is on its way back to a modal window after the last box, that window.
QWidget* DonoDaCaixa() {
  QWidget* ativa = QApplication::activeWindow();
  return ativa ? ativa : QApplication::activeModalWidget();
}

}  // namespace

platform::MessageButton DialogMessageSink::show(const platform::Message& message) {
  CaixaMensagem box(IconOf(message.kind), message.caption, message.text, QMessageBox::NoButton, DonoDaCaixa());
  if (!message.details.isEmpty()) box.setDetailedText(message.details);
  for (const ButtonRow& row : kButtons) {
    if (!(message.buttons & row.button)) continue;
    QAbstractButton* button = box.addButton(row.standard);
    button->setObjectName(QString::fromLatin1(row.caption));
    const QString caption = dmGlobal ? dmGlobal->bsSkinData->ResourceStr(row.caption) : QString();
    if (!caption.isEmpty()) button->setText(caption);
  }
  box.exec();
  for (const ButtonRow& row : kButtons) {
    if (box.clickedButton() == box.button(row.standard)) return row.button;
  }
  return platform::cautiousButton(message.buttons);
}

/*
 * Stacks an arrow, a caption and a description label under a transparent hot area that takes the
 * mouse, draws the hover frame and calls back into the button to emit its signals. relayout does
 * the placing: it writes the lines into their label, measures both texts and moves the three
 * labels to the tops that layoutChooseButton returns. Setting lines or resizing runs it;
 * SetCaption alone does not.
 */
#include "components/visual/TvqVistaChooseButton.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <functional>

#include "components/visual/Bitmaps.h"
#include "components/visual/ChooseButtonLayout.h"
#include "components/visual/VqFonts.h"

namespace {

const QColor kSkyBlue(166, 202, 240);
const QColor kHotLight(0, 102, 204);

// A transparent area over the whole button that takes every mouse input and
// shows the frame while the mouse is over it.
class HotArea : public QWidget {
 public:
  HotArea(QWidget* parent, std::function<void()> click, std::function<void()> doubleClick)
      : QWidget(parent), click_(std::move(click)), doubleClick_(std::move(doubleClick)) {
    // Without tracking, move events arrive only while a button is held; with it, plain movement
    // also marks the area hot.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
  }
  bool hot() const { return hot_; }

 protected:
  void enterEvent(QEnterEvent*) override { setHot(true); }
  void leaveEvent(QEvent*) override { setHot(false); }
  void mouseMoveEvent(QMouseEvent*) override { setHot(true); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Qt keeps sending the mouse to the pressed widget, so dragging off before the release cancels
    // the click. A double-click gives clicked, doubleClicked, clicked, as both of its releases
    // pass here.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) click_();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) doubleClick_();
  }
  void paintEvent(QPaintEvent*) override {
    if (!hot_) return;
    QPainter painter(this);
    painter.setPen(kSkyBlue);
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the one-pixel pen inside the widget: at 400 by 57 the outline
    // runs from 0.5 to 399.5 across and to 56.5 down.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
  }

 private:
  void setHot(bool hot) {
    hot_ = hot;
    update();
  }

  std::function<void()> click_;
  std::function<void()> doubleClick_;
  bool hot_ = false;
};

void setTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// The description keeps its look when the button is disabled.
void keepEnabledLook(QLabel* label) {
  QPalette palette = label->palette();
  for (auto role : {QPalette::WindowText, QPalette::Text}) {
    palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
  }
  label->setPalette(palette);
}

}  // namespace

TvqVistaChooseButton::TvqVistaChooseButton(QWidget* owner)
    : QFrame(owner),
      caption_(new QLabel(this)),
      arrow_(new QLabel(this)),
      linesLabel_(new QLabel(this)),
      hotArea_(new HotArea(
          this, [this] { emit clicked(); }, [this] { emit doubleClicked(); })) {
  setFrameShape(QFrame::NoFrame);
  resize(400, 57);
  caption_->setGeometry(30, 7, 204, 18);
  caption_->setText(objectName());
  caption_->setFont(vqPixelFont("Arial", 15, true));
  setTextColour(caption_, kHotLight);
  // bottom() is the last row inside, 7 + 18 - 1 = 24, so the description starts at 28, three
  // pixels below the caption.
  linesLabel_->setGeometry(30, caption_->geometry().bottom() + 1 + 3, 299, 26);
  linesLabel_->setFont(vqPixelFont("MS Sans Serif", 11, false));
  linesLabel_->setWordWrap(true);
  linesLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  linesLabel_->setMaximumWidth(320);
  keepEnabledLook(linesLabel_);
  arrow_->move(7, caption_->y());
  loadArrow();
  hotArea_->setGeometry(rect());
  // It must lie above the labels to get the mouse over them and to draw its frame over them.
  hotArea_->raise();
  relayout();
}

QString TvqVistaChooseButton::Caption() const {
  return caption_->text();
}

void TvqVistaChooseButton::SetCaption(const QString& value) {
  if (caption_->text() != value) caption_->setText(value);
}

void TvqVistaChooseButton::SetLines(const QStringList& value) {
  lines_ = value;
  relayout();
  update();
}

void TvqVistaChooseButton::AdjustTextPosition() {
  relayout();
}

void TvqVistaChooseButton::setText(const QString& text) {
  if (text.isEmpty()) return;
  const qsizetype feed = text.indexOf(u'\n');
  if (feed < 0) {
    SetCaption(text);
    return;
  }
  // A title followed by two lines gives two entries; a line feed at the very end gives one empty
  // entry, which relayout treats as no description.
  lines_ = text.mid(feed + 1).split(u'\n');
  SetCaption(text.left(feed));
  relayout();
}

bool TvqVistaChooseButton::isHot() const {
  return static_cast<HotArea*>(hotArea_)->hot();
}

void TvqVistaChooseButton::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  hotArea_->setGeometry(rect());
  relayout();
}

void TvqVistaChooseButton::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) loadArrow();
}

// Whatever frame a form gave it, the button shows none.
void TvqVistaChooseButton::showEvent(QShowEvent* event) {
  setFrameShape(QFrame::NoFrame);
  QFrame::showEvent(event);
}

void TvqVistaChooseButton::loadArrow() {
  arrow_->setPixmap(vqBitmap(isEnabled() ? "IMGSETA" : "IMGSETA_UNABLED"));
  // relayout reads the arrow's height, so the constructor loads the arrow before calling it.
  arrow_->resize(arrow_->pixmap().size());
}

void TvqVistaChooseButton::relayout() {
  const QString text = lines_.join(u'\n');
  linesLabel_->setText(text);
  const int labelWidth = chooseButtonLabelWidth(width(), caption_->x());
  // resize is bounded by the maximum width, so the new maximum must be set first for a label to
  // grow; a negative width is raised to 0.
  for (QLabel* label : {caption_, linesLabel_}) label->setMaximumWidth(std::max(0, labelWidth));
  caption_->resize(labelWidth, caption_->sizeHint().height());
  // An empty description takes no height; otherwise this is the height of the text wrapped at
  // labelWidth, so the label needs its new text before this.
  const int linesHeight = text.isEmpty() ? 0 : linesLabel_->heightForWidth(labelWidth);
  linesLabel_->resize(labelWidth, linesHeight);
  const ChooseButtonLayout layout = layoutChooseButton(
      {width(), height(), caption_->x(), caption_->height(), linesHeight, text.isEmpty(), arrow_->height()});
  caption_->move(caption_->x(), layout.captionTop);
  arrow_->move(arrow_->x(), layout.arrowTop);
  linesLabel_->move(linesLabel_->x(), layout.linesTop);
}

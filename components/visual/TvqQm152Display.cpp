/*
 * Arranges a caption, a lamp, a value field and a unit on one line and keeps them there as the
 * display is resized. The anchors_ table holds for each child where it was and how large the
 * display was at that moment; resizeEvent computes new places from it and then corrects unit,
 * caption and lamp. Those corrections go through place(), which renews the child's entry, so the
 * next resize starts from the corrected position. SetShowDisplay is the common last step of
 * construction and resizing.
 */
#include "components/visual/TvqQm152Display.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "components/visual/Qm152Layout.h"
#include "components/visual/ShapeWidget.h"
#include "components/visual/VqFonts.h"

namespace {

const QColor kGray(0x80, 0x80, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);

void setColours(QWidget* widget, const QColor& text, const QColor& background) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, text);
  // An invalid colour leaves the widget's present background in the palette.
  if (background.isValid()) palette.setColor(QPalette::Window, background);
  widget->setPalette(palette);
}

}  // namespace

TvqQm152Display::TvqQm152Display(QWidget* parent)
    : QFrame(parent),
      caption_(new QLabel(this)),
      lamp_(new ShapeWidget(this)),
      value_(new QLabel(this)),
      unit_(new QLabel(this)) {
  resize(207, 23);

  caption_->setText(QStringLiteral("IN 1"));
  caption_->setFont(vqPixelFont("Arial", 12, true));
  caption_->installEventFilter(this);
  // The order is place, then anchor: anchor() records the geometry the child has at that moment,
  // and place() updates an entry only if there is one.
  place(caption_, {1, 4, 30, caption_->sizeHint().height()});
  anchor(caption_, anchorsOf({akLeft}));

  lamp_->SetBrush(kGray);
  lamp_->SetShape(TShapeType::stCircle);
  place(lamp_, {116, 3, 25, 17});
  anchor(lamp_, anchorsOf({akRight}));

  value_->setText(QStringLiteral("00.0"));
  value_->setAlignment(Qt::AlignCenter);
  value_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  value_->setLineWidth(1);
  value_->setAutoFillBackground(true);
  value_->setFont(vqPixelFont("DS-Digital", 20, true));
  setColours(value_, Qt::red, Qt::black);
  place(value_, {137, 1, 45, 21});
  anchor(value_, anchorsOf({akRight}));

  unit_->setFont(vqPixelFont("Arial", 10, true));
  place(unit_, {182, 4, 20, 15});
  anchor(unit_, anchorsOf({akLeft, akTop, akRight, akBottom}));

  // Comes last because it reads the positions and widths of the children set above, then moves the
  // lamp and limits the caption.
  SetShowDisplay(true);
}

// A child placed by the display keeps its anchors from where it now is.
void TvqQm152Display::place(QWidget* child, const QRect& geometry) {
  child->setGeometry(geometry);
  auto it = anchors_.find(child);
  // Without this the next resize would start from the old origin and undo the placing.
  if (it != anchors_.end()) *it = {geometry, size(), it->anchors};
}

void TvqQm152Display::anchor(QWidget* child, TAnchors anchors) {
  anchors_.insert(child, {child->geometry(), size(), anchors});
}

QString TvqQm152Display::Caption() const {
  return caption_->text();
}

void TvqQm152Display::SetCaption(const QString& value) {
  caption_->setText(value);
  fitCaption();
}

QString TvqQm152Display::Unity() const {
  return unit_->text();
}

void TvqQm152Display::SetUnity(const QString& value) {
  unit_->setText(value);
}

QString TvqQm152Display::Value() const {
  return value_->text();
}

void TvqQm152Display::SetValue(const QString& value) {
  value_->setText(value);
}

void TvqQm152Display::SetShowDisplay(bool value) {
  showDisplay_ = value;
  value_->setVisible(value);
  unit_->setVisible(value);
  // The layout depends on where the value field stands, so that field must have its final place
  // before this call.
  const Qm152Layout layout = qm152Layout(value, value_->x(), value_->width(), lamp_->width(), caption_->x());
  place(lamp_, {layout.lampLeft, lamp_->y(), lamp_->width(), lamp_->height()});
  // fitCaption() reads this limit, so it is stored first.
  captionMaxWidth_ = layout.captionMaxWidth;
  fitCaption();
}

void TvqQm152Display::fitCaption() {
  const QSize hint = caption_->sizeHint();
  place(caption_, {caption_->x(), caption_->y(), qm152CaptionWidth(hint.width(), captionMaxWidth_), hint.height()});
}

void TvqQm152Display::SetAlarmStatus(bool value) {
  alarmStatus_ = value;
  // Disabled wins over alarm in the colour, yet the alarm flag is stored either way.
  lamp_->SetBrush(!isEnabled() ? kSilver : value ? QColor(Qt::red) : kGray);
}

void TvqQm152Display::SetCaptionMouseHover(bool value) {
  captionMouseHover_ = value;
  if (value) {
    caption_->setCursor(Qt::PointingHandCursor);
  } else {
    caption_->unsetCursor();
  }
}

void TvqQm152Display::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  for (auto it = anchors_.cbegin(); it != anchors_.cend(); ++it) {
    // Sets the geometry directly, leaving the origins as they are. The value field is not placed
    // again below, so its position is always computed from its first origin, x = 137 at a display
    // width of 207.
    it.key()->setGeometry(anchoredGeometry(it.value(), size()));
  }
  // Keeps the unit against the right edge of the value field: 137 + 45 = 182 at the initial size.
  place(unit_, {value_->x() + value_->width(), unit_->y(), unit_->width(), unit_->height()});
  place(caption_, {caption_->x(), qm152CaptionTop(height(), caption_->height()), caption_->width(),
                   caption_->height()});
  SetShowDisplay(showDisplay_);
}

void TvqQm152Display::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  // Both enabling and disabling clear the alarm; the lamp turns grey or silver, and an alarm that
  // still holds must be set again by the caller.
  if (event->type() == QEvent::EnabledChange) SetAlarmStatus(false);
}

bool TvqQm152Display::eventFilter(QObject* watched, QEvent* event) {
  if (watched != caption_) return QFrame::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
      if (captionMouseHover_) {
        QFont font = caption_->font();
        font.setUnderline(event->type() == QEvent::Enter);
        caption_->setFont(font);
      }
      break;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The position is relative to the caption, so a release after dragging off the text is no
      // click. The event still goes on to the label.
      if (mouse->button() == Qt::LeftButton && caption_->rect().contains(mouse->position().toPoint())) {
        emit captionClick();
      }
      break;
    }
    default:
      break;
  }
  return QFrame::eventFilter(watched, event);
}

/*
 * Shows a caption turned by a settable angle, upwards by default, and sizes itself to fit. Setters
 * ignore an unchanged value; those that alter the measured text refit the bounds through
 * AdjustBounds, the others mostly just repaint. MeasureText gives the size of the unturned text,
 * and both the fitting and the painting start from it, so the two must go on using the same flags
 * and the same shown text.
 */
#include "components/visual/TvqLabel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Values other than right and centre count as left.
Qt::Alignment horizontalFlag(TvqAlignment alignment) {
  switch (alignment) {
    case TvqAlignment::RightJustify:
      return Qt::AlignRight;
    case TvqAlignment::Center:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace

TvqLabel::TvqLabel(QWidget* owner) : QWidget(owner) {
  resize(65, 17);  // the size of a new label before it has a caption
}

void TvqLabel::setText(const QString& value) {
  if (value == caption_) return;
  caption_ = value;
  AdjustBounds();
  update();
}

void TvqLabel::setAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  // Switching it off leaves the bounds as they are, since AdjustBounds then returns at once.
  AdjustBounds();
}

void TvqLabel::setTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  update();
}

void TvqLabel::setShowAccelChar(bool value) {
  if (value == showAccelChar_) return;
  showAccelChar_ = value;
  AdjustBounds();
  update();
}

QColor TvqLabel::Color() const {
  return palette().color(QPalette::Window);
}

void TvqLabel::setColor(const QColor& value) {
  // Compared with the colour in effect, so setting the one already taken from the parent stores
  // nothing and the label goes on following the parent.
  if (value == Color()) return;
  QPalette p = palette();
  p.setColor(QPalette::Window, value);
  setPalette(p);
  update();
}

void TvqLabel::setAlignment(TvqAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  update();
}

void TvqLabel::setLayout(TvqTextLayout value) {
  if (value == layout_) return;
  layout_ = value;
  update();
}

void TvqLabel::setWordWrap(bool value) {
  if (value == wordWrap_) return;
  wordWrap_ = value;
  AdjustBounds();
  update();
}

void TvqLabel::setFontOrientation(int tenthsOfDegree) {
  if (tenthsOfDegree == orientation_) return;
  orientation_ = tenthsOfDegree;
  update();
}

int TvqLabel::textFlags() const {
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  int flags = Qt::TextExpandTabs | horizontalFlag(mirrored(alignment_, rtl));
  if (wordWrap_) flags |= Qt::TextWordWrap;
  flags |= showAccelChar_ ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
  return flags;
}

// An empty caption, or a lone accelerator mark, would measure nothing.
QString TvqLabel::shownText() const {
  if (caption_.isEmpty() || (showAccelChar_ && caption_ == QLatin1String("&"))) return caption_ + u' ';
  return caption_;
}

QSize TvqLabel::MeasureText() const {
  const QFontMetrics metrics(font());
  // The current width matters to the size only with word wrap, where it decides the line breaks.
  return metrics.boundingRect(QRect(0, 0, width(), height()), textFlags(), shownText()).size();
}

void TvqLabel::AdjustBounds() {
  if (!autoSize_) return;
  setGeometry(
      verticalLabelBounds(geometry(), MeasureText(), alignment_, layoutDirection() == Qt::RightToLeft));
}

void TvqLabel::drawText(QPainter& painter, QPoint origin, bool singleLine, const QColor& colour) const {
  const QSize measured = MeasureText();
  int flags = textFlags();
  if (singleLine) flags = (flags & ~Qt::TextWordWrap) | Qt::TextSingleLine;
  painter.save();
  // Moved before it is turned, so origin is the point the text turns about. Qt counts angles
  // clockwise: an orientation of 900 becomes -90 degrees, which is text running upwards.
  painter.translate(origin);
  painter.rotate(-orientation_ / 10.0);
  painter.setPen(colour);
  painter.drawText(QRect(QPoint(0, 0), measured), flags, shownText());
  painter.restore();
}

void TvqLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  if (!transparent_) painter.fillRect(rect(), Color());
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  const VerticalTextPlacement place =
      placeVerticalText(size(), MeasureText(), mirrored(alignment_, rtl), layout_, orientation_);
  if (isEnabled()) {
    drawText(painter, place.origin, place.singleLine, palette().color(QPalette::WindowText));
    return;
  }
  // The disabled look: a light copy one pixel down and right, a dark one above it.
  drawText(painter, place.origin + QPoint(1, 1), place.singleLine, palette().color(QPalette::Light));
  drawText(painter, place.origin, place.singleLine, palette().color(QPalette::Dark));
}

void TvqLabel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A new font changes the measured text, so the old bounds would no longer fit it.
  if (event->type() == QEvent::FontChange) AdjustBounds();
}

void TvqLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is dragged off the label and released outside does not count as a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void TvqLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

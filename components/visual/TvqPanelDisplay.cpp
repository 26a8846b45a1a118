/*
 * Builds a clickable row from two child widgets, a caption label and a bottom line, and paints a
 * picture itself into the left margin. Caption setters go straight on to the label, while picture
 * setters store and repaint, and paintEvent then chooses the source, a glyph before a list image.
 * The selected state is a flag mirrored in the frame, the line and a dynamic property.
 */
#include "components/visual/TvqPanelDisplay.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "components/visual/PanelDisplayLayout.h"
#include "components/visual/TvqCustomLabel.h"
#include "components/visual/VqFonts.h"

namespace {

constexpr int kLineHeight = 5;

Qt::Alignment labelAlignment(TvqAlignment alignment) {
  return horizontalFlag(alignment) | Qt::AlignVCenter;
}

}  // namespace

TvqPanelDisplay::TvqPanelDisplay(QWidget* parent)
    : QFrame(parent), label_(new TvqCustomLabel(this)), line_(new QFrame(this)) {
  setFrameShape(QFrame::NoFrame);
  setProperty("skinDataName", QString::fromLatin1(panelSkinDataName(false)));
  // The size comes before the children because their geometry is taken from width() and height().
  // Qt holds back the resize event of a hidden widget until it is shown, so the children are
  // placed here as well as in resizeEvent.
  resize(500, 50);
  label_->setAttribute(Qt::WA_TranslucentBackground);
  label_->setGeometry(captionMargin_, 0, captionWidth_, height());
  label_->setAlignment(labelAlignment(captionAlignment_));
  label_->setFont(vqPointFont("Arial", 9, true));
  label_->setWordWrap(true);
  connect(label_, &TvqCustomLabel::clicked, this, &TvqPanelDisplay::clicked);
  line_->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  line_->setGeometry(0, height() - kLineHeight, width(), kLineHeight);
}

void TvqPanelDisplay::SetCaption(const QString& value) {
  caption_ = value;
  label_->setText(value);
}

void TvqPanelDisplay::setText(const QString& text) {
  if (!text.isEmpty()) SetCaption(text);
}

bool TvqPanelDisplay::hasPicture() const {
  // An index past the end of the list still counts as a picture here; paintEvent checks the upper
  // end too and then draws nothing.
  return !glyph_.isNull() || (!images_.isEmpty() && imageIndex_ >= 0);
}

void TvqPanelDisplay::SetCaptionMargin(int value) {
  if (captionMargin_ == value) return;
  captionMargin_ = value;
  label_->move(value, label_->y());
  // The picture's place is computed from the margin, so it has to be drawn again; the label
  // repaints by itself when moved.
  if (hasPicture()) update();
}

void TvqPanelDisplay::SetCaptionWidth(int value) {
  if (captionWidth_ == value) return;
  captionWidth_ = value;
  label_->resize(value, label_->height());
}

void TvqPanelDisplay::SetCaptionAlignment(TvqAlignment value) {
  if (captionAlignment_ == value) return;
  captionAlignment_ = value;
  label_->setAlignment(labelAlignment(value));
}

void TvqPanelDisplay::SetSelected(bool value) {
  if (selected_ == value) return;
  selected_ = value;
  setFrameShape(value ? QFrame::Box : QFrame::NoFrame);
  setProperty("skinDataName", QString::fromLatin1(panelSkinDataName(value)));
  // Qt evaluates style sheet selectors on a property when a widget is polished, so the new value
  // takes effect only after this pair, which must follow setProperty().
  style()->unpolish(this);
  style()->polish(this);
  line_->setVisible(!value);
  update();
}

QString TvqPanelDisplay::SkinDataName() const {
  return property("skinDataName").toString();
}

// The margin follows a picture only while a form is designed, never at run
// time: the picture setters only store and repaint.
void TvqPanelDisplay::SetGlyph(const QPixmap& value) {
  glyph_ = value;
  update();
}

void TvqPanelDisplay::SetNumGlyphs(int value) {
  numGlyphs_ = std::max(1, value);
  update();
}

void TvqPanelDisplay::SetCaptionImageList(const QList<QPixmap>& value) {
  images_ = value;
  update();
}

void TvqPanelDisplay::SetCaptionImageIndex(int value) {
  imageIndex_ = value;
  update();
}

void TvqPanelDisplay::SetSpacing(int value) {
  spacing_ = value;
  update();
}

void TvqPanelDisplay::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // The width stays as set by CaptionWidth; just the height follows the panel.
  label_->resize(label_->width(), height());
  line_->setGeometry(0, height() - kLineHeight, width(), kLineHeight);
}

void TvqPanelDisplay::mouseReleaseEvent(QMouseEvent* event) {
  QFrame::mouseReleaseEvent(event);
  // A release outside the panel, after the mouse was dragged off it, is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void TvqPanelDisplay::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (selected_) {
    QColor look = palette().color(QPalette::Highlight);
    look.setAlpha(48);
    painter.fillRect(rect(), look);
  }
  // QFrame::paintEvent opens its own painter, and a widget can have one active painter at a time.
  // Hence the break: highlight first, frame over it, picture last.
  painter.end();
  QFrame::paintEvent(event);
  painter.begin(this);
  const int clientHeight = height();
  if (glyph_.isNull() && imageIndex_ >= 0 && imageIndex_ < images_.size()) {
    QPixmap image = images_[imageIndex_];
    // A list image has no disabled look of its own, so the style makes one; a glyph strip can
    // bring its own.
    if (!isEnabled()) {
      QStyleOption option;
      option.initFrom(this);
      image = style()->generatedIconPixmap(QIcon::Disabled, image, &option);
    }
    painter.drawPixmap(panelPicturePosition(captionMargin_, clientHeight, image.size()), image);
    return;
  }
  if (glyph_.isNull()) return;
  const int count = std::max(1, numGlyphs_);
  // A strip 32 pixels wide with two glyphs gives images of 16; index 1 is then copied from x = 16.
  // The index is held below count, so the copy starts within the strip.
  const int imageWidth = glyph_.width() / count;
  const int index = std::min(panelGlyphIndex(isEnabled(), numGlyphs_), count - 1);
  painter.drawPixmap(panelPicturePosition(captionMargin_, clientHeight, glyph_.size()),
                     glyph_.copy(index * imageWidth, 0, imageWidth, glyph_.height()));
}

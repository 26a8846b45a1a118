#pragma once
#include <QFrame>
#include <QList>
#include <QPixmap>

#include "components/visual/VqAlignment.h"

class TvqCustomLabel;

// A selectable row: a word-wrapping bold caption from a left margin, an
// optional small picture centred in that margin and a thin line along the
// bottom. Selected, it shows a frame and the highlighted look ("panel_BG")
// and hides the line. A click on the caption is a click on the panel.
class TvqPanelDisplay : public QFrame {
  Q_OBJECT

 public:
  explicit TvqPanelDisplay(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& value);
  int CaptionMargin() const { return captionMargin_; }
  void SetCaptionMargin(int value);
  int CaptionWidth() const { return captionWidth_; }
  void SetCaptionWidth(int value);
  TvqAlignment CaptionAlignment() const { return captionAlignment_; }
  void SetCaptionAlignment(TvqAlignment value);
  TvqCustomLabel* LabelCaption() const { return label_; }
  bool Selected() const { return selected_; }
  void SetSelected(bool value);
  // The skin look the panel asks for; style sheets can select on the
  // property "skinDataName".
  QString SkinDataName() const;

  // The picture: a glyph strip of NumGlyphs images (the second, with two,
  // is the disabled look) or, without a glyph, an image of the caption
  // image list. Spacing is the room a picture keeps from the caption.
  QPixmap Glyph() const { return glyph_; }
  void SetGlyph(const QPixmap& value);
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int value);
  QList<QPixmap> CaptionImageList() const { return images_; }
  void SetCaptionImageList(const QList<QPixmap>& value);
  int CaptionImageIndex() const { return imageIndex_; }
  void SetCaptionImageIndex(int value);
  int Spacing() const { return spacing_; }
  void SetSpacing(int value);

  // The panel's text: a non-empty one becomes the caption.
  void setText(const QString& text);
  QWidget* bottomLine() const { return line_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool hasPicture() const;

  QString caption_;
  int captionMargin_ = 10;
  int captionWidth_ = 150;
  TvqAlignment captionAlignment_ = TvqAlignment::LeftJustify;
  TvqCustomLabel* label_;
  QFrame* line_;
  bool selected_ = false;
  QPixmap glyph_;
  int numGlyphs_ = 1;
  QList<QPixmap> images_;
  int imageIndex_ = 0;
  int spacing_ = 2;
};

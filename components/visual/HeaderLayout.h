#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

// Where the caption, the column image and the sort arrow of one header
// section of the sortable list view go. Rectangles here run from left/top up
// to (not including) right/bottom, as the section rectangle is handed over.

using TextWidth = std::function<int(const QString&)>;

// The text when it fits width, else the text cut at its end until it fits
// with "..." appended, then "...".
QString fitText(const QString& text, int width, const TextWidth& textWidth);

struct HeaderSection {
  int left = 0, top = 0, right = 0, bottom = 0;
  QString caption;
  Qt::Alignment alignment = Qt::AlignLeft;
  QSize image;  // empty when the section shows no image
  QSize arrow;  // empty when the section shows no sort arrow
};

struct HeaderSectionLayout {
  QString text;
  QPoint textAt;
  QPoint imageAt;
  QPoint arrowAt;
  QRect clip;  // the text is clipped to it
};

HeaderSectionLayout layoutHeaderSection(const HeaderSection& section, const TextWidth& textWidth,
                                        int textHeight);

/*
 * Keeps four small pictures as XPM text and finds them by name. In each, the first string gives
 * width, height, number of colours and characters per pixel, then come the colours and one string
 * a pixel row. The pixmap is made from the same image as the plain lookup returns, with a mask
 * added.
 */
#include "components/visual/Bitmaps.h"

#include <QBitmap>
#include <QImage>
#include <array>
#include <cstring>

namespace {

// 16 x 16 pixels each; the colour of the bottom-left pixel is transparent.
const char* const kSetaUp[] = {
    "16 16 3 1",        "m c #FF00FF",      "k c #000000",      "t c #008080",      "mmmmmmmmmmmmmmmm",
    "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm", "mmmmmmmkmmmmmmmm",
    "mmmmmmktkmmmmmmm", "mmmmmktttkmmmmmm", "mmmmktttttkmmmmm", "mmmktttttttkmmmm", "mmkkkkkkkkkkkmmm",
    "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm",
};

const char* const kSetaDown[] = {
    "16 16 3 1",        "m c #FF00FF",      "k c #000000",      "t c #008080",      "mmmmmmmmmmmmmmmm",
    "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm", "mmkkkkkkkkkkkmmm",
    "mmmktttttttkmmmm", "mmmmktttttkmmmmm", "mmmmmktttkmmmmmm", "mmmmmmktkmmmmmmm", "mmmmmmmkmmmmmmmm",
    "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmm",
};

const char* const kSeta[] = {
    "16 16 2 1",        "r c #FF0000",      "a c #00A000",      "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr",
    "rrrrrrrrarrrrrrr", "rrrrrrrraarrrrrr", "rrrrrrrraaarrrrr", "rrrrrrrraaaarrrr", "rraaaaaaaaaaarrr",
    "rraaaaaaaaaaaarr", "rraaaaaaaaaaaarr", "rraaaaaaaaaaarrr", "rrrrrrrraaaarrrr", "rrrrrrrraaarrrrr",
    "rrrrrrrraarrrrrr", "rrrrrrrrarrrrrrr", "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr",
};

// The same rows as kSeta with the colour a changed from green to grey, so a change of shape has to
// be made in both.
const char* const kSetaUnabled[] = {
    "16 16 2 1",        "r c #FF0000",      "a c #A0A0A0",      "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr",
    "rrrrrrrrarrrrrrr", "rrrrrrrraarrrrrr", "rrrrrrrraaarrrrr", "rrrrrrrraaaarrrr", "rraaaaaaaaaaarrr",
    "rraaaaaaaaaaaarr", "rraaaaaaaaaaaarr", "rraaaaaaaaaaarrr", "rrrrrrrraaaarrrr", "rrrrrrrraaarrrrr",
    "rrrrrrrraarrrrrr", "rrrrrrrrarrrrrrr", "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr",
};

struct BitmapRow {
  const char* name;
  const char* const* xpm;
};

// The array's size is deduced, so a new picture needs only its data and a row here.
constexpr std::array kBitmaps{
    BitmapRow{"IMGSETAUP", kSetaUp},
    BitmapRow{"IMGSETADOWN", kSetaDown},
    BitmapRow{"IMGSETA", kSeta},
    BitmapRow{"IMGSETA_UNABLED", kSetaUnabled},
};

QPixmap transparent(const QImage& image) {
  QPixmap pixmap = QPixmap::fromImage(image);
  const QRgb key = image.pixel(0, image.height() - 1);
  // Every pixel of the key colour becomes transparent, inside the shape too, so a drawing must not
  // use its background colour.
  pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(key, Qt::MaskInColor)));
  return pixmap;
}

}  // namespace

// The comparison is exact, case included, and name must not be null, since strcmp reads it.
QImage vqBitmapImage(const char* name) {
  for (const BitmapRow& row : kBitmaps) {
    if (std::strcmp(row.name, name) == 0) return QImage(row.xpm);
  }
  return {};
}

QPixmap vqBitmap(const char* name) {
  const QImage image = vqBitmapImage(name);
  // A null image has no bottom-left pixel to take the key colour from, so it must not reach
  // transparent.
  return image.isNull() ? QPixmap() : transparent(image);
}

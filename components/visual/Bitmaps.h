#pragma once
#include <QImage>
#include <QPixmap>

// The components' bitmaps by their resource names ("IMGSETAUP",
// "IMGSETADOWN", "IMGSETA", "IMGSETA_UNABLED"): the image as drawn, and the
// pixmap with its background colour made transparent. Null for other names.
QImage vqBitmapImage(const char* name);
QPixmap vqBitmap(const char* name);

/*
 * Wraps the raster's own pixel buffer in a QImage with a painter kept open on it, used here to
 * write letters. Wrap rebuilds both at construction and whenever the raster reports that its
 * pixels moved.
 */
#include "qt_surface/qt_drawing_surface.h"

#include <QColor>
#include <QPen>

namespace trajectoire {

QtDrawingSurface::QtDrawingSurface(int widthPixels, int heightPixels) : Raster(widthPixels, heightPixels) { Wrap(); }

QtDrawingSurface::~QtDrawingSurface() { painter_.end(); }

// The raster's own pixels, in the image format they are laid out in.
void QtDrawingSurface::Wrap() {
  // The painter is ended before the image it paints on is replaced.
  if (painter_.isActive()) painter_.end();
  // No copy is made: rows are taken as width times 4 bytes apart, one 32-bit pixel each.
  image_ = QImage(reinterpret_cast<uchar*>(const_cast<std::uint32_t*>(Pixels())), width(), height(),
                  static_cast<qsizetype>(width()) * 4, QImage::Format_RGB32);
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void QtDrawingSurface::PixelsMoved() { Wrap(); }

const QImage& QtDrawingSurface::qImage() {
  // Called for its effect before the wrapped image is returned.
  Pixels();
  return image_;
}

QPoint QtDrawingSurface::ToPixel(UserPoint point) const {
  const Pixel pixel = PixelOf(point);
  return QPoint(pixel.x, pixel.y);
}

std::vector<QRect> QtDrawingSurface::TakeChangedAreas() {
  std::vector<QRect> areas;
  for (const PixelRect& rect : TakeChangedRects()) areas.push_back(ToQRect(rect));
  return areas;
}

PixelRect QtDrawingSurface::LettersReach(Pixel baseline, const std::string& text, int pixelSize) {
  return ToPixelRect(lettering_.Reach(QPoint(baseline.x, baseline.y), text, pixelSize));
}

void QtDrawingSurface::WriteLetters(const PixelRows& rows, Pixel baseline, const std::string& text, int pixelSize,
                                    Colour colour) {
  const PixelBounds& writable = rows.writable;
  const QRect area(writable.left, writable.top, writable.right - writable.left, writable.bottom - writable.top);
  // When the whole image is writable, clipping is turned off rather than set to the image's own
  // rectangle.
  if (area == image_.rect()) {
    painter_.setClipping(false);
  } else {
    painter_.setClipRect(area);
  }
  QPen pen(QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)));
  // Width 0 is the cosmetic one-pixel pen.
  pen.setWidth(0);
  painter_.setPen(pen);
  lettering_.Write(painter_, QPoint(baseline.x, baseline.y), text, pixelSize);
}

}  // namespace trajectoire

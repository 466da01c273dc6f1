/*
 * Shows the raster's pixel buffer as a QImage without copying it, and wraps the buffer again
 * whenever the raster reports that its pixels moved.
 */
#include "qt_surface/qt_drawing_surface.h"

namespace trajectoire {

QtDrawingSurface::QtDrawingSurface(int widthPixels, int heightPixels) : Raster(widthPixels, heightPixels) { Wrap(); }

// The raster's own pixels, in the image format they are laid out in.
void QtDrawingSurface::Wrap() {
  // Each row is 4 bytes a pixel, and the width is widened before multiplying: 757 pixels make 3028
  // bytes.
  image_ = QImage(reinterpret_cast<uchar*>(pixelBuffer()), width(), height(), static_cast<qsizetype>(width()) * 4,
                  QImage::Format_RGB32);
}

void QtDrawingSurface::PixelsMoved() { Wrap(); }

const QImage& QtDrawingSurface::qImage() {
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

}  // namespace trajectoire

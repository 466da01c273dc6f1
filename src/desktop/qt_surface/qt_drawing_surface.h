#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

#include "raster/raster.h"

namespace trajectoire {

inline QRect ToQRect(const PixelRect& rect) { return QRect(rect.left, rect.top, rect.width, rect.height); }
inline PixelRect ToPixelRect(const QRect& rect) {
  return rect.isEmpty() ? PixelRect{} : PixelRect{rect.left(), rect.top(), rect.width(), rect.height()};
}

// The raster's pixels seen as a QImage, without a copy, for a widget to show.
// Everything else is the raster's.
class QtDrawingSurface final : public Raster {
 public:
  // A surface of this many pixels at pixel scale 1.
  QtDrawingSurface(int widthPixels, int heightPixels);

  // The image, with every figure drawn so far painted. It is the raster's
  // own pixels: a copy of it changes with them, and is no longer valid
  // once the pixel scale changes.
  const QImage& qImage();
  QSize unscaledSize() const { return QSize(unscaledWidth(), unscaledHeight()); }
  // The pixel that holds a point given in user coordinates.
  QPoint ToPixel(UserPoint point) const;
  // The rectangles outside which the image is as it was at the last call;
  // rectangles may overlap. For the one box that shows the image.
  std::vector<QRect> TakeChangedAreas();

 private:
  void PixelsMoved() override;
  void Wrap();

  QImage image_;
};

}  // namespace trajectoire

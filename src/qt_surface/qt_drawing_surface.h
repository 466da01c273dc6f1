#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>
#include <vector>

#include "qt_surface/lettering.h"
#include "raster/raster.h"

namespace trajectoire {

inline QRect ToQRect(const PixelRect& rect) { return QRect(rect.left, rect.top, rect.width, rect.height); }
inline PixelRect ToPixelRect(const QRect& rect) {
  return rect.isEmpty() ? PixelRect{} : PixelRect{rect.left(), rect.top(), rect.width(), rect.height()};
}

// The raster's pixels seen as a QImage, without a copy, for a widget to show.
class QtDrawingSurface final : public Raster {
 public:
  // A surface of this many pixels at pixel scale 1.
  QtDrawingSurface(int widthPixels, int heightPixels);
  ~QtDrawingSurface() override;

  // The image, with every figure drawn so far painted.
  const QImage& qImage();
  QSize unscaledSize() const { return QSize(unscaledWidth(), unscaledHeight()); }
  // The pixel that holds a point given in user coordinates.
  QPoint ToPixel(UserPoint point) const;
  // The rectangles outside which the image is as it was at the last call;
  // rectangles may overlap. For the one box that shows the image.
  std::vector<QRect> TakeChangedAreas();

 private:
  PixelRect LettersReach(Pixel baseline, const std::string& text, int pixelSize) override;
  void WriteLetters(const PixelRows& rows, Pixel baseline, const std::string& text, int pixelSize,
                    Colour colour) override;
  void PixelsMoved() override;
  void Wrap();

  QImage image_;
  QPainter painter_;
  Lettering lettering_;
};

}  // namespace trajectoire

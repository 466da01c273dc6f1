#pragma once

#include <QFrame>
#include <QRect>
#include <QRegion>
#include <vector>

#include "drawing_surface/pixel_rect.h"

namespace trajectoire {

class QtDrawingSurface;

// A framed box that shows a surface's persistent image inside its border. It
// never draws the picture itself, so covering the window loses nothing.
//
// The box can be zoomed; the picture inside it is then `zoom` times its
// unscaled size. Drawn at CrispPixelScale(), the image has one pixel for
// each pixel of the screen; drawn at any other scale it is stretched.
class PictureBox final : public QFrame {
 public:
  static constexpr double kMaxZoom = 8;

  // `borderPixels` is the sunken border's width at the laid-out size.
  PictureBox(QtDrawingSurface& surface, int borderPixels, QWidget* parent);

  // Sizes the box for the picture magnified `zoom` times, its border with it.
  // Returns false, and changes nothing, for a zoom outside (0, kMaxZoom].
  bool SetZoom(double zoom);
  // The surface's pixel scale at which one image pixel is one pixel of the screen.
  double CrispPixelScale() const { return devicePixelRatioF() * zoom_; }

  // Shows the image as it now is, and returns the part of the box that this
  // repaints: only where the image changed since it was last shown, as most
  // of the picture stays the same from one time step to the next.
  QRegion ShowImage();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double ImagePixelsPerBoxPixel() const;
  std::vector<PixelRect> InBox(const std::vector<PixelRect>& imagePixels) const;
  void PaintBorder(QPainter& painter);
  QRectF PictureRect();
  void PaintPicture(QPainter& painter);

  QtDrawingSurface& surface_;
  int borderPixels_;
  double zoom_ = 1;
};

}  // namespace trajectoire

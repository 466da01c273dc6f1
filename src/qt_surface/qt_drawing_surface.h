#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <map>

#include "drawing_surface/drawing_surface.h"
#include "qt_surface/dot_plotter.h"

namespace trajectoire {

// The drawing surface painted with Qt into a persistent QImage, without
// antialiasing, so that every pixel has one of the colours it was given.
// Dotted outlines are plotted straight into the image: the scene is redrawn
// at every time step and the painter's dashes cost many times more.
class QtDrawingSurface final : public DrawingSurface {
 public:
  QtDrawingSurface(int widthPixels, int heightPixels);
  ~QtDrawingSurface() override;
  QtDrawingSurface(const QtDrawingSurface&) = delete;
  QtDrawingSurface& operator=(const QtDrawingSurface&) = delete;

  const QImage& qImage() const { return image_; }
  // The pixel that holds a point given in user coordinates.
  QPoint ToPixel(UserPoint point) const;

  void Scale(UserPoint upperLeft, UserPoint lowerRight) override;
  void Cls() override;
  void Circle(UserPoint centre, float radius, Colour outline) override;
  void Line(UserPoint from, UserPoint to, Colour colour, LineShape shape = LineShape::Segment) override;
  Picture Image() const override;

 private:
  int ToPixelIndex(double device, int extent) const;
  void UseFill();
  const QPen& PenFor(Colour colour);
  const QBrush& BrushFor(Colour colour);

  QImage image_;
  QPainter painter_;
  DotPlotter dots_;
  double originX_ = 0;
  double originY_ = 0;
  double pixelsPerUnitX_ = 1;
  double pixelsPerUnitY_ = 1;
  // Pens and brushes are made once per colour: the scene is redrawn every time step.
  std::map<Colour, QPen> pens_;
  std::map<Colour, QBrush> brushes_;
};

}  // namespace trajectoire

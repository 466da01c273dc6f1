#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drawing_surface/drawing_surface.h"
#include "qt_surface/change_tracker.h"
#include "qt_surface/circle_stamps.h"
#include "qt_surface/dot_plotter.h"
#include "qt_surface/lettering.h"
#include "qt_surface/wide_pen.h"

namespace trajectoire {

// The drawing surface painted with Qt into a persistent QImage, without
// antialiasing, so that every pixel has one of the colours it was given.
// Dotted outlines are plotted straight into the image: the scene is redrawn
// at every time step and the painter's dashes cost many times more.
//
// The image can be made finer than its size, for a screen with more pixels
// than that: at pixel scale s it is s times larger each way, the user
// coordinates map onto it s times finer, and lines are round(s) pixels wide,
// so that it is the picture magnified s times but drawn at full resolution.
//
// The surface keeps the figures drawn since Cls, and paints them when the
// image is looked at, only where they differ from the picture it holds: from
// one time step to the next the cart and the balls move, and the trail,
// most of the picture, stays. There it paints white and then every figure
// that reaches that far, in order and clipped to it, which leaves each pixel
// as drawing the whole picture would. The box that shows the image compares
// only where it changed.
class QtDrawingSurface final : public DrawingSurface {
 public:
  // Beyond any screen of today: an image 6056 x 3448 pixels, 80 MiB.
  static constexpr double kMaxPixelScale = 8;

  // A surface of this many pixels at pixel scale 1.
  QtDrawingSurface(int widthPixels, int heightPixels);
  ~QtDrawingSurface() override;
  QtDrawingSurface(const QtDrawingSurface&) = delete;
  QtDrawingSurface& operator=(const QtDrawingSurface&) = delete;

  // The image, with every figure drawn so far painted.
  const QImage& qImage();
  QSize unscaledSize() const { return unscaledSize_; }
  double pixelScale() const { return pixelScale_; }
  // Makes the image round(scale x its unscaled size). What it holds is
  // magnified or reduced with it, blocky until it is drawn again. Returns
  // false, and changes nothing, for a scale outside (0, kMaxPixelScale] or
  // when the memory for the image cannot be had.
  bool SetPixelScale(double scale);
  // The pixel that holds a point given in user coordinates.
  QPoint ToPixel(UserPoint point) const;
  // The rectangles outside which the image is as it was at the last call;
  // rectangles may overlap. For the one box that shows the image.
  std::vector<QRect> TakeChangedAreas();

  void Scale(UserPoint upperLeft, UserPoint lowerRight) override;
  void Cls() override;
  void Circle(UserPoint centre, float radius, Colour outline) override;
  void Line(UserPoint from, UserPoint to, Colour colour, LineShape shape = LineShape::Segment) override;
  void Print(UserPoint at, const std::string& text, float height, Colour colour) override;
  Picture Image() override;
  ImageUpdate UpdatedImage() override;
  bool DrawGroupAgain(const GroupKey& key) override;
  void StartGroup(const GroupKey& key) override;
  void EndGroup() override;

 private:
  // The image's pixels, known without asking the image: figures are placed many times a step.
  QRect ImageRect() const { return QRect(0, 0, rows_.width, rows_.height); }
  FigureStyles Styles() const { return FigureStyles{GetFillColor(), GetFillStyle(), GetDrawStyle()}; }
  void StartDrawing();
  void MapUserCoordinates();
  DevicePoint ToDevice(UserPoint point) const;
  // Where a figure's point falls, as it is drawn: on a whole pixel, or
  // exactly for the wide pen.
  DevicePoint Place(UserPoint point) const;
  QRect PixelsAround(DevicePoint a, DevicePoint b, double margin) const;
  void PaintWhite(const QRect& area);
  void Draw(Figure figure);
  void PaintKept();
  void PaintAgain(const QRect& area, const std::vector<const Figure*>& figures);
  void SetWritable(const QRect& area);
  QRect Reach(const Figure& figure);
  void Paint(const Figure& figure);
  void ThinCircle(const Figure& circle);
  void ThinLine(const Figure& line);
  void WideCircle(const Figure& circle);
  void WideLine(const Figure& line);
  void PaintText(const Figure& text);
  const QPen& PenFor(Colour colour);
  const QBrush& BrushFor(Colour colour);
  void CopyPixels(const QRect& area);

  const QSize unscaledSize_;
  double pixelScale_ = 1;
  QImage image_;
  PixelRows rows_{};
  QPainter painter_;
  DotPlotter dots_;
  CircleStamps circles_;
  Lettering lettering_;
  // Draws instead of the painter and the dots once lines are wider than a pixel.
  std::optional<WidePen> widePen_;
  // Image() takes what changed since it last copied the pixels from here.
  ChangeTracker changes_;
  // The pixels as Image() or UpdatedImage() last gave them, brought up to
  // date only where they changed: an export takes a picture 24 times a second of playback.
  Picture copy_;
  UserPoint upperLeft_;
  UserPoint lowerRight_;
  double originX_ = 0;
  double originY_ = 0;
  double pixelsPerUnitX_ = 1;
  double pixelsPerUnitY_ = 1;
  // Pens and brushes are made once per colour: the scene is redrawn every time step.
  std::map<Colour, QPen> pens_;
  std::map<Colour, QBrush> brushes_;
  // Every text written, once: figures point to them.
  std::set<std::string> texts_;
};

}  // namespace trajectoire

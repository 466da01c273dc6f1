#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drawing_surface/drawing_surface.h"
#include "raster/change_tracker.h"
#include "raster/dot_plotter.h"
#include "raster/letters.h"
#include "raster/pixel_rows.h"
#include "raster/wide_pen.h"

namespace trajectoire {

// The drawing surface painted into a persistent image of plain 32-bit
// pixels (PixelValue), without smoothing, so that every pixel has one of the
// colours it was given. It needs no toolkit: a window shows its pixels as
// they are, and a web page can show the very same.
//
// The image can be made finer than its size, for a screen with more pixels
// than that: at pixel scale s it is s times larger each way, the user
// coordinates map onto it s times finer, and lines are round(s) pixels wide,
// so that it is the picture magnified s times but drawn at full resolution.
//
// The raster keeps the figures drawn since Cls, and paints them when the
// image is looked at, only where they differ from the picture it holds: from
// one time step to the next the cart and the balls move, and the trail,
// most of the picture, stays. There it paints white and then every figure
// that reaches that far, in order and clipped to it, which leaves each pixel
// as drawing the whole picture would. Whoever shows the image copies only
// where it changed.
class Raster : public DrawingSurface {
 public:
  // Beyond any screen of today: an image 6056 x 3448 pixels, 80 MiB.
  static constexpr double kMaxPixelScale = 8;

  // A raster of this many pixels at pixel scale 1.
  Raster(int widthPixels, int heightPixels);
  ~Raster() override = default;
  Raster(const Raster&) = delete;
  Raster& operator=(const Raster&) = delete;

  // The image's pixels, row after row, with every figure drawn so far
  // painted. They stay where they are until the pixel scale changes.
  const std::uint32_t* Pixels();
  int width() const { return rows_.width; }
  int height() const { return rows_.height; }
  int unscaledWidth() const { return unscaledWidth_; }
  int unscaledHeight() const { return unscaledHeight_; }
  double pixelScale() const { return pixelScale_; }
  // Makes the image round(scale x its unscaled size). What it holds is
  // magnified or reduced with it, blocky until it is drawn again. Returns
  // false, and changes nothing, for a scale outside (0, kMaxPixelScale] or
  // when the memory for the image cannot be had.
  bool SetPixelScale(double scale);
  // The pixel that holds a point given in user coordinates.
  Pixel PixelOf(UserPoint point) const;
  // The rectangles outside which the image is as it was at the last call;
  // rectangles may overlap. For the one screen that shows the image.
  std::vector<PixelRect> TakeChangedRects();

  void Scale(UserPoint upperLeft, UserPoint lowerRight) override;
  void Cls() override;
  void Circle(UserPoint centre, float radius, Colour outline) override;
  void Line(UserPoint from, UserPoint to, Colour colour, LineShape shape = LineShape::Segment) override;
  void Print(UserPoint at, const std::string& text, float height, Colour colour) override;
  Picture Image() override;
  ImageUpdate UpdatedImage() override;

 protected:
  // The image's pixels moved: called after the pixel scale changed.
  virtual void PixelsMoved() {}
  // The pixels as they are, painted or not, for one who shows them in place.
  std::uint32_t* pixelBuffer() { return pixels_.data(); }

 private:
  PixelRect ImageRect() const { return PixelRect{0, 0, rows_.width, rows_.height}; }
  void StartDrawing();
  void MapUserCoordinates();
  DevicePoint ToDevice(UserPoint point) const;
  // Where a figure's point falls, as it is drawn: on a whole pixel, or
  // exactly for the wide pen.
  DevicePoint Place(UserPoint point) const;
  PixelRect PixelsAround(DevicePoint a, DevicePoint b, double margin) const;
  void PaintWhite(const PixelRect& area);
  void FillBox(const PixelRect& box, std::uint32_t value);
  void Draw(Figure figure);
  void PaintKept();
  void PaintAgain(const PixelRect& area, const std::vector<const Figure*>& figures);
  void SetWritable(const PixelRect& area);
  PixelRect Reach(const Figure& figure);
  void Paint(const Figure& figure);
  void ThinCircle(const Figure& circle);
  void ThinLine(const Figure& line);
  void WideCircle(const Figure& circle);
  void WideLine(const Figure& line);
  void CopyPixels(const PixelRect& area);

  const int unscaledWidth_;
  const int unscaledHeight_;
  double pixelScale_ = 1;
  std::vector<std::uint32_t> pixels_;
  PixelRows rows_{};
  DotPlotter dots_;
  // Draws instead of the dots once lines are wider than a pixel.
  std::optional<WidePen> widePen_;
  Letters letters_;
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
  // Every text written, once: figures point to them.
  std::set<std::string> texts_;
};

}  // namespace trajectoire

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing_surface/drawing_surface.h"

namespace trajectoire {

// The surface the page shows, until the shared raster paints the figures:
// it keeps a white image of the raster's size and shape, in its 0xFFRRGGBB
// pixels, and draws nothing on it.
class PageSurface final : public DrawingSurface {
 public:
  PageSurface(int widthPixels, int heightPixels);

  const std::uint32_t* Pixels() const { return pixels_.data(); }
  int width() const { return width_; }
  int height() const { return height_; }
  // Makes the image round(scale x its unscaled size); false for a scale out of reach.
  bool SetPixelScale(double scale);
  // Where the image changed since the last call.
  std::vector<PixelRect> TakeChangedRects();

  void Scale(UserPoint, UserPoint) override {}
  void Cls() override {}
  void Circle(UserPoint, float, Colour) override {}
  void Line(UserPoint, UserPoint, Colour, LineShape) override {}
  void Print(UserPoint, const std::string&, float, Colour) override {}
  Picture Image() override;
  ImageUpdate UpdatedImage() override;

 private:
  const int unscaledWidth_;
  const int unscaledHeight_;
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  bool changed_ = true;
  Picture copy_;
};

}  // namespace trajectoire

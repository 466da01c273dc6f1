#pragma once

#include <string>

#include "raster/raster.h"

namespace trajectoire {

// The shared raster, as the page shows it. The plain throw writes no
// letters; the lesson's legend, which does, comes to the page with its tools.
class PageSurface final : public Raster {
 public:
  using Raster::Raster;
  ~PageSurface() override = default;

 private:
  PixelRect LettersReach(Pixel, const std::string&, int) override { return {}; }
  void WriteLetters(const PixelRows&, Pixel, const std::string&, int, Colour) override {}
};

}  // namespace trajectoire

#pragma once

#include <cstddef>
#include <vector>

#include "drawing_surface/colour.h"

namespace trajectoire {

// A copy of the surface's pixels, row by row from the top left corner.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;

  Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Colour* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
  bool operator==(const Picture&) const = default;
};

}  // namespace trajectoire

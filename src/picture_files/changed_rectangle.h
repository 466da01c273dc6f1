#pragma once

#include "drawing_surface/picture.h"

namespace trajectoire {

// A rectangle of pixels; empty when it has no width or no height.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

inline PixelRect WholeOf(const Picture& picture) { return PixelRect{0, 0, picture.width, picture.height}; }

// The smallest rectangle that holds every pixel where `after` differs from
// `before`, two pictures of the same size; empty when they are the same.
// Rows are compared whole, so the unchanged ones cost one memory compare.
PixelRect ChangedRectangle(const Picture& before, const Picture& after);

}  // namespace trajectoire

#pragma once

#include <algorithm>
#include <cstddef>

#include "drawing_surface/picture.h"

namespace trajectoire {

// A rectangle of pixels; empty when it has no width or no height.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  int Right() const { return left + width; }   // the first column past it
  int Bottom() const { return top + height; }  // the first row past it
  bool operator==(const PixelRect&) const = default;
};

inline PixelRect WholeOf(const Picture& picture) { return PixelRect{0, 0, picture.width, picture.height}; }

// The smallest rectangle that holds both; an empty one holds nothing.
inline PixelRect Around(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int left = std::min(a.left, b.left);
  const int top = std::min(a.top, b.top);
  return PixelRect{left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

// The pixels the two have in common.
inline PixelRect Within(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.left, b.left);
  const int top = std::max(a.top, b.top);
  const PixelRect common{left, top, std::min(a.Right(), b.Right()) - left, std::min(a.Bottom(), b.Bottom()) - top};
  return common.Empty() ? PixelRect{} : common;
}

// Makes `to`, a picture of the same size, hold what `from` does inside `area`.
inline void CopyInside(const Picture& from, const PixelRect& area, Picture& to) {
  for (int y = area.top; y < area.Bottom(); ++y) {
    const auto row = static_cast<std::ptrdiff_t>(y) * from.width + area.left;
    std::copy_n(from.pixels.begin() + row, area.width, to.pixels.begin() + row);
  }
}

}  // namespace trajectoire

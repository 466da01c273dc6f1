#pragma once

#include <vector>

#include "drawing_surface/pixel_rect.h"

namespace trajectoire {

// The rectangles of an image that drawing has covered, kept as a short list:
// past kMaxRects of them the list becomes the one rectangle around them all,
// so that drawing for ever without clearing costs neither time nor memory.
class DrawnAreas {
 public:
  static constexpr std::size_t kMaxRects = 512;

  void Add(const PixelRect& area);
  void Add(const DrawnAreas& areas);
  void Clear() { rects_.clear(); }
  // Empties the list and returns what it held, each rectangle once: a
  // picture redrawn in the same place gives the same rectangles again.
  std::vector<PixelRect> Take();
  const std::vector<PixelRect>& rects() const { return rects_; }

 private:
  std::vector<PixelRect> rects_;
};

}  // namespace trajectoire

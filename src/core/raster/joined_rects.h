#pragma once

#include <vector>

#include "drawing_surface/pixel_rect.h"

namespace trajectoire {

// Whether the two share a pixel, inline: rectangles are compared with each
// other, and with every figure, several times a time step.
inline bool Overlap(const PixelRect& a, const PixelRect& b) {
  return !a.Empty() && !b.Empty() && a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() &&
         b.top < a.Bottom();
}

// Two rectangles are repainted as the one around them when that adds at most
// this many pixels to the two: each rectangle costs the painter and the
// window system a call of its own, which costs about as much as this many
// pixels copied.
inline constexpr int kJoinSlackPixels = 64 * 64;

// Rectangles that cover `rects` in fewer, none overlapping: those that
// overlap, or lie close enough that the rectangle around them adds at most
// kJoinSlackPixels, are joined, again and again until none are.
std::vector<PixelRect> JoinNearbyRects(std::vector<PixelRect> rects);

}  // namespace trajectoire

#pragma once

#include <QRect>
#include <vector>

namespace trajectoire {

// QRect::intersects, inline: rectangles are compared with each other, and
// with every figure, several times a time step.
inline bool Overlap(const QRect& a, const QRect& b) {
  return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
         b.top() <= a.bottom();
}

// Two rectangles are repainted as the one around them when that adds at most
// this many pixels to the two: each rectangle costs the painter and the
// window system a call of its own, which costs about as much as this many
// pixels copied.
inline constexpr int kJoinSlackPixels = 64 * 64;

// Rectangles that cover `rects` in fewer, none overlapping: those that
// overlap, or lie close enough that the rectangle around them adds at most
// kJoinSlackPixels, are joined, again and again until none are.
std::vector<QRect> JoinNearbyRects(std::vector<QRect> rects);

}  // namespace trajectoire

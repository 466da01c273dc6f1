#include "raster/dot_plotter.h"

#include <algorithm>
#include <cstdlib>

namespace trajectoire {
namespace {

// How an eighth of the circle, from straight up towards the upper right,
// maps onto each eighth in clockwise order (rows grow downwards). Every other
// eighth runs backwards, so that each starts where the one before it ends.
struct Eighth {
  bool swap;
  int signX;
  int signY;
  bool backwards;
};

constexpr Eighth kEighths[] = {
    {false, +1, -1, false}, {true, +1, -1, true}, {true, +1, +1, false}, {false, +1, +1, true},
    {false, -1, +1, false}, {true, -1, +1, true}, {true, -1, -1, false}, {false, -1, -1, true},
};

}  // namespace

void DotPlotter::Start(std::uint32_t value, bool solid) {
  value_ = value;
  on_ = true;
  solid_ = solid;
}

void DotPlotter::Step(int x, int y) {
  if (on_ && rows_.writable.Contains(x, y)) rows_.first[y * rows_.stride + x] = value_;
  on_ = solid_ || !on_;
}

void DotPlotter::Segment(Pixel from, Pixel to, std::uint32_t value) { Walk(from, to, value, false); }

void DotPlotter::SolidSegment(Pixel from, Pixel to, std::uint32_t value) { Walk(from, to, value, true); }

// Bresenham's line, walked from `from` to `to`.
void DotPlotter::Walk(Pixel from, Pixel to, std::uint32_t value, bool solid) {
  if (from.x == to.x || from.y == to.y) {
    StraightSegment(from, to, value, solid ? 1 : 2);
    return;
  }
  Start(value, solid);
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int stepX = from.x < to.x ? 1 : -1;
  const int stepY = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  for (Pixel at = from;;) {
    Step(at.x, at.y);
    if (at.x == to.x && at.y == to.y) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      at.x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      at.y += stepY;
    }
  }
}

// Across or down, as the trail's ticks and connectors are: every pixel or
// every other from `from` on, without walking the ones between.
void DotPlotter::StraightSegment(Pixel from, Pixel to, std::uint32_t value, int every) {
  const bool across = from.y == to.y;
  const PixelBounds& writable = rows_.writable;
  const int fixed = across ? from.y : from.x;
  if (fixed < (across ? writable.top : writable.left) || fixed >= (across ? writable.bottom : writable.right)) return;
  const int first = across ? from.x : from.y;
  const int last = across ? to.x : to.y;
  // Only the writable part is walked, on the pixels `every` apart from `first`.
  const int start = std::max(std::min(first, last), across ? writable.left : writable.top);
  const int end = std::min(std::max(first, last), (across ? writable.right : writable.bottom) - 1);
  const int offset = ((start - first) % every + every) % every;
  const std::ptrdiff_t along = across ? 1 : rows_.stride;
  std::uint32_t* const line = across ? rows_.first + fixed * rows_.stride : rows_.first + fixed;
  for (int at = offset == 0 ? start : start + every - offset; at <= end; at += every) line[at * along] = value;
}

void DotPlotter::Box(Pixel topLeft, Pixel bottomRight, std::uint32_t value) {
  if (topLeft.x == bottomRight.x || topLeft.y == bottomRight.y) {
    Segment(topLeft, bottomRight, value);
    return;
  }
  Start(value);
  for (int x = topLeft.x; x < bottomRight.x; ++x) Step(x, topLeft.y);
  for (int y = topLeft.y; y < bottomRight.y; ++y) Step(bottomRight.x, y);
  for (int x = bottomRight.x; x > topLeft.x; --x) Step(x, bottomRight.y);
  for (int y = bottomRight.y; y > topLeft.y; --y) Step(topLeft.x, y);
}

void DotPlotter::SolidBox(Pixel topLeft, Pixel bottomRight, std::uint32_t value) {
  StraightSegment(topLeft, {bottomRight.x, topLeft.y}, value, 1);
  StraightSegment({topLeft.x, bottomRight.y}, bottomRight, value, 1);
  StraightSegment(topLeft, {topLeft.x, bottomRight.y}, value, 1);
  StraightSegment({bottomRight.x, topLeft.y}, bottomRight, value, 1);
}

void DotPlotter::Circle(Pixel centre, int radius, std::uint32_t value) {
  if (radius < 0) return;
  octant_.clear();
  for (int x = 0, y = radius, decision = 1 - radius; x <= y; ++x) {
    octant_.push_back({x, y});
    if (decision < 0) {
      decision += 2 * x + 3;
    } else {
      decision += 2 * (x - y) + 5;
      --y;
    }
  }
  const int count = static_cast<int>(octant_.size());
  // Where two eighths meet they share a pixel, which is walked once: a
  // backwards eighth leaves out the axis pixel it ends on, and the diagonal
  // pixel it starts on when the octant reached it.
  const int diagonal = octant_.back().x == octant_.back().y ? 1 : 0;
  Start(value);
  for (const Eighth& eighth : kEighths) {
    const int first = eighth.backwards ? diagonal : 0;
    const int end = eighth.backwards ? count - 1 : count;
    for (int j = first; j < end; ++j) {
      const Pixel p = octant_[eighth.backwards ? count - 1 - j : j];
      const int along = eighth.swap ? p.y : p.x;
      const int across = eighth.swap ? p.x : p.y;
      Step(centre.x + eighth.signX * along, centre.y + eighth.signY * across);
    }
  }
}

}  // namespace trajectoire

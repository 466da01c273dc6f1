#include "raster/thin_circle.h"

#include <algorithm>

namespace trajectoire {
namespace {

class CirclePainter {
 public:
  CirclePainter(const PixelRows& rows, Pixel centre, const std::uint32_t* outline, const std::uint32_t* inside)
      : rows_(rows), centre_(centre), outline_(outline), inside_(inside) {}

  // `length` pixels of the upper right quarter's outline, from `x` across
  // and `y` up from the centre, and their mirrors in the other quarters;
  // the inside between them first, so that the outline lies over it. The
  // left copy stops short of the right one where they meet on the middle
  // column, and the lower ones are left out on the middle row.
  void Quarters(int x, int y, int length) const {
    if (length == 0) return;
    const int right = centre_.x + x;
    const int left = centre_.x - x - length + 1;
    const int leftLength = std::min(length, right - left);
    const int top = centre_.y - y;
    const int bottom = centre_.y + y;
    if (inside_ && left + leftLength < right) {
      const int from = left + leftLength - 1;
      Span(top, from, right, *inside_);
      if (bottom > top) Span(bottom, from, right, *inside_);
    }
    if (outline_) {
      Span(top, left, left + leftLength, *outline_);
      Span(top, right, right + length, *outline_);
      if (bottom > top) {
        Span(bottom, left, left + leftLength, *outline_);
        Span(bottom, right, right + length, *outline_);
      }
    }
  }

 private:
  void Span(int y, int first, int end, std::uint32_t value) const {
    const PixelBounds& writable = rows_.writable;
    if (y < writable.top || y >= writable.bottom) return;
    const int from = std::max(first, writable.left);
    const int to = std::min(end, writable.right);
    if (from < to) std::fill(rows_.Row(y) + from, rows_.Row(y) + to, value);
  }

  const PixelRows& rows_;
  Pixel centre_;
  const std::uint32_t* outline_;
  const std::uint32_t* inside_;
};

}  // namespace

// The decision is four times the midpoint's distance from the circle over
// the radius squared, which keeps it a whole number of the same sign.
void PaintThinCircle(const PixelRows& rows, Pixel centre, int radius, const std::uint32_t* outline,
                     const std::uint32_t* inside) {
  if (radius <= 0) return;
  const CirclePainter painter(rows, centre, outline, inside);
  const long long r = radius;
  long long decision = 5 - 4 * r;
  long long x = 0;
  long long y = r;
  long long runStart = 0;
  // Where the outline is nearer level: runs of pixels along each row.
  while (2 * y - 1 > 2 * (x + 1)) {
    if (decision < 0) {
      decision += 4 * (2 * x + 3);
      ++x;
    } else {
      decision += 4 * (2 * x + 3) + 4 * (2 - 2 * y);
      painter.Quarters(static_cast<int>(runStart), static_cast<int>(y), static_cast<int>(x - runStart + 1));
      runStart = ++x;
      --y;
    }
  }
  painter.Quarters(static_cast<int>(runStart), static_cast<int>(y), static_cast<int>(x - runStart + 1));
  // Where it is nearer upright: one pixel a row.
  decision = (2 * x + 1) * (2 * x + 1) + 4 * (y - 1) * (y - 1) - 4 * r * r;
  while (y > 0) {
    if (decision < 0) {
      decision += 4 * (2 * x + 2) + 4 * (3 - 2 * y);
      ++x;
    } else {
      decision += 4 * (3 - 2 * y);
    }
    --y;
    painter.Quarters(static_cast<int>(x), static_cast<int>(y), 1);
  }
}

}  // namespace trajectoire

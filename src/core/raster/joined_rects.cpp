#include "raster/joined_rects.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace trajectoire {
namespace {

long long Area(const PixelRect& rect) { return static_cast<long long>(rect.width) * rect.height; }

// Worked out inline: every pair is looked at, several times a time step.
bool WorthJoining(const PixelRect& a, const PixelRect& b) {
  if (a.Empty() || b.Empty()) return true;  // the empty one adds nothing
  if (Overlap(a, b)) return true;
  const long long width = std::max(a.Right(), b.Right()) - std::min(a.left, b.left);
  const long long height = std::max(a.Bottom(), b.Bottom()) - std::min(a.top, b.top);
  return width * height <= Area(a) + Area(b) + kJoinSlackPixels;
}

// Joins into `rects[at]` the first other rectangle worth it, and returns
// where `rects[at]` then is; nothing when none was.
std::optional<std::size_t> JoinOneInto(std::vector<PixelRect>& rects, std::size_t at) {
  for (std::size_t other = 0; other < rects.size(); ++other) {
    if (other == at || !WorthJoining(rects[at], rects[other])) continue;
    rects[at] = Around(rects[at], rects[other]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(other));
    return other < at ? at - 1 : at;
  }
  return std::nullopt;
}

}  // namespace

std::vector<PixelRect> JoinNearbyRects(std::vector<PixelRect> rects) {
  // A rectangle that grew is looked at again beside every other one; one
  // that did not is worth joining to none that is there now.
  for (std::size_t at = 0; at < rects.size();) {
    const std::optional<std::size_t> grown = JoinOneInto(rects, at);
    at = grown ? *grown : at + 1;
  }
  return rects;
}

}  // namespace trajectoire

#include "raster/drawn_areas.h"

#include <algorithm>
#include <tuple>

#include "raster/joined_rects.h"

namespace trajectoire {

void DrawnAreas::Add(const PixelRect& area) {
  if (area.Empty()) return;
  if (rects_.size() == kMaxRects) {
    PixelRect around = area;
    for (const PixelRect& rect : rects_) around = Around(around, rect);
    rects_.assign(1, around);
    return;
  }
  // A figure's strokes come one after another and overlap: they are one
  // area, which is what joining them later would make of them anyway.
  if (!rects_.empty() && Overlap(rects_.back(), area)) {
    rects_.back() = Around(rects_.back(), area);
    return;
  }
  rects_.push_back(area);
}

void DrawnAreas::Add(const DrawnAreas& areas) {
  for (const PixelRect& rect : areas.rects_) Add(rect);
}

std::vector<PixelRect> DrawnAreas::Take() {
  // A copy, so that the list keeps its room: it fills again at every time step.
  std::vector<PixelRect> taken = rects_;
  rects_.clear();
  const auto corners = [](const PixelRect& r) { return std::tuple(r.top, r.left, r.Bottom(), r.Right()); };
  std::sort(taken.begin(), taken.end(),
            [&](const PixelRect& a, const PixelRect& b) { return corners(a) < corners(b); });
  taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
  return taken;
}

}  // namespace trajectoire

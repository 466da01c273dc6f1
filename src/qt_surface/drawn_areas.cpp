#include "qt_surface/drawn_areas.h"

#include <algorithm>
#include <tuple>

namespace trajectoire {

void DrawnAreas::Add(const QRect& area) {
  if (area.isEmpty()) return;
  if (rects_.size() == kMaxRects) {
    QRect around = area;
    for (const QRect& rect : rects_) around |= rect;
    rects_.assign(1, around);
    return;
  }
  // A figure's strokes come one after another and overlap: they are one
  // area, which is what joining them later would make of them anyway.
  if (!rects_.empty() && rects_.back().intersects(area)) {
    rects_.back() |= area;
    return;
  }
  rects_.push_back(area);
}

void DrawnAreas::Add(const DrawnAreas& areas) {
  for (const QRect& rect : areas.rects_) Add(rect);
}

std::vector<QRect> DrawnAreas::Take() {
  // A copy, so that the list keeps its room: it fills again at every time step.
  std::vector<QRect> taken = rects_;
  rects_.clear();
  const auto corners = [](const QRect& r) { return std::tuple(r.top(), r.left(), r.bottom(), r.right()); };
  std::sort(taken.begin(), taken.end(), [&](const QRect& a, const QRect& b) { return corners(a) < corners(b); });
  taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
  return taken;
}

}  // namespace trajectoire

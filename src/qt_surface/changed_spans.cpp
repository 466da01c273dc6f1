#include "qt_surface/changed_spans.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace trajectoire {
namespace {

// The columns from the first to the last that changed, in one band.
struct ChangedColumns {
  int first = INT_MAX;
  int last = -1;
};

const QRgb* Row(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }

// Widens the columns known to have changed to those that differ between two
// rows from `left` to `right`; only what lies outside them is looked at.
void WidenToChanges(const QRgb* now, const QRgb* was, int left, int right, ChangedColumns& changed) {
  while (left < changed.first && now[left] == was[left]) ++left;
  while (right > changed.last && now[right] == was[right]) --right;
  changed.first = std::min(changed.first, left);
  changed.last = std::max(changed.last, right);
}

}  // namespace

QRegion CopyChangedSpans(const QImage& image, QImage& copy, const std::vector<QRect>& areas) {
  if (copy.size() != image.size() || copy.format() != image.format()) {
    copy = image.copy();
    return QRegion(image.rect());
  }
  Q_ASSERT(image.depth() == 32);
  std::vector<ChangedColumns> bands((image.height() + kBandRows - 1) / kBandRows);
  for (const QRect& area : areas) {
    const QRect inside = area & image.rect();
    const auto bytes = static_cast<std::size_t>(inside.width()) * sizeof(QRgb);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      const QRgb* now = Row(image, y);
      const QRgb* was = Row(copy, y);
      if (std::memcmp(now + inside.left(), was + inside.left(), bytes) != 0) {
        WidenToChanges(now, was, inside.left(), inside.right(), bands[y / kBandRows]);
      }
    }
  }
  QRegion changed;
  for (std::size_t band = 0; band < bands.size(); ++band) {
    const auto [first, last] = bands[band];
    if (last < first) continue;
    const int top = static_cast<int>(band) * kBandRows;
    const int bottom = std::min(top + kBandRows, image.height());
    const auto bytes = static_cast<std::size_t>(last - first + 1) * sizeof(QRgb);
    for (int y = top; y < bottom; ++y) {
      std::memcpy(reinterpret_cast<QRgb*>(copy.scanLine(y)) + first, Row(image, y) + first, bytes);
    }
    changed += QRect(first, top, last - first + 1, bottom - top);
  }
  return changed;
}

}  // namespace trajectoire

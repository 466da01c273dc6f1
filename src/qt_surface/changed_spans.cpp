#include "qt_surface/changed_spans.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace trajectoire {
namespace {

// The columns from the first to the last that changed.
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

// The columns that changed in one band of an area, copied; the rectangle they make.
QRect CopyChangedColumns(const QImage& image, QImage& copy, const QRect& band) {
  const auto bytes = static_cast<std::size_t>(band.width()) * sizeof(QRgb);
  ChangedColumns changed;
  for (int y = band.top(); y <= band.bottom(); ++y) {
    if (std::memcmp(Row(image, y) + band.left(), Row(copy, y) + band.left(), bytes) != 0) {
      WidenToChanges(Row(image, y), Row(copy, y), band.left(), band.right(), changed);
    }
  }
  if (changed.last < changed.first) return QRect();
  const auto changedBytes = static_cast<std::size_t>(changed.last - changed.first + 1) * sizeof(QRgb);
  for (int y = band.top(); y <= band.bottom(); ++y) {
    std::memcpy(reinterpret_cast<QRgb*>(copy.scanLine(y)) + changed.first, Row(image, y) + changed.first, changedBytes);
  }
  return QRect(QPoint(changed.first, band.top()), QPoint(changed.last, band.bottom()));
}

}  // namespace

QRegion CopyChangedSpans(const QImage& image, QImage& copy, const std::vector<QRect>& areas) {
  if (copy.size() != image.size() || copy.format() != image.format()) {
    copy = image.copy();
    return QRegion(image.rect());
  }
  Q_ASSERT(image.depth() == 32);
  QRegion changed;
  for (const QRect& area : areas) {
    const QRect inside = area & image.rect();
    for (int top = inside.top(); top <= inside.bottom(); top += kBandRows) {
      const QRect band(QPoint(inside.left(), top),
                       QPoint(inside.right(), std::min(top + kBandRows - 1, inside.bottom())));
      if (const QRect columns = CopyChangedColumns(image, copy, band); !columns.isEmpty()) changed += columns;
    }
  }
  return changed;
}

}  // namespace trajectoire

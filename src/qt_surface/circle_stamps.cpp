/*
 * Paints circles by copying pixel runs cut from one painter-drawn image per kind of circle: RunsOf
 * finds or draws them, and Stamp moves each run to the centre and clips it to the writable bounds.
 */
#include "qt_surface/circle_stamps.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace trajectoire {

void CircleStamps::Stamp(const PixelRows& rows, QPoint centre, int radius, std::optional<QRgb> outline,
                         std::optional<QRgb> inside) {
  const PixelBounds& writable = rows.writable;
  for (const Run& run : RunsOf(Kind{radius, outline, inside})) {
    const int y = centre.y() + run.dy;
    if (y < writable.top || y >= writable.bottom) continue;
    const int left = std::max(centre.x() + run.left, writable.left);
    const int right = std::min(centre.x() + run.right, writable.right);
    // Run ends are one past the last pixel, so left < right means some of the run survives
    // clipping.
    if (left < right) std::fill(rows.Row(y) + left, rows.Row(y) + right, run.value);
  }
}

const std::vector<CircleStamps::Run>& CircleStamps::RunsOf(const Kind& kind) {
  if (const auto found = kinds_.find(kind); found != kinds_.end()) return found->second;
  // A full cache is emptied at once, and kinds asked for again are drawn again.
  if (kinds_.size() == kMaxKinds) kinds_.clear();
  const auto& [radius, outline, inside] = kind;
  return kinds_.emplace(kind, Draw(radius, outline, inside)).first->second;
}

// The painter's own circle, on a transparent image a pixel larger all round.
std::vector<CircleStamps::Run> CircleStamps::Draw(int radius, std::optional<QRgb> outline, std::optional<QRgb> inside) {
  // For r = 3: side 9, circle centred at 4, one spare pixel on each side.
  const int side = 2 * radius + 3;
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (outline) {
    QPen pen{QColor::fromRgb(*outline)};
    pen.setWidth(0);
    painter.setPen(pen);
  } else {
    painter.setPen(Qt::NoPen);
  }
  painter.setBrush(inside ? QBrush(QColor::fromRgb(*inside)) : QBrush(Qt::NoBrush));
  painter.drawEllipse(QPoint(radius + 1, radius + 1), radius, radius);
  painter.end();

  std::vector<Run> runs;
  for (int y = 0; y < side; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < side;) {
      if (qAlpha(row[x]) == 0) {
        ++x;
        continue;
      }
      const int left = x;
      while (x < side && row[x] == row[left]) ++x;
      // Offsets are from the centre (r + 1, r + 1): for r = 3, a run at x 2 to 5 of row 0 becomes
      // dy -4, left -2, right 1.
      runs.push_back(Run{y - radius - 1, left - radius - 1, x - radius - 1, row[left]});
    }
  }
  return runs;
}

}  // namespace trajectoire

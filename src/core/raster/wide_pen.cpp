#include "raster/wide_pen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace trajectoire {
namespace {

double Centre(int index) { return index + 0.5; }

// The first pixel whose centre is at or after `edge`, kept within [0, extent].
int FirstCentreFrom(double edge, int extent) {
  const double index = edge - 0.5;
  if (!(index > 0)) return 0;
  if (index >= extent) return extent;
  const int whole = static_cast<int>(index);
  return whole + (index > whole ? 1 : 0);
}

// Half the chord that a line at `offset` from a circle's centre cuts; 0 when it misses.
double HalfChord(double radius, double offset) { return std::sqrt(std::max(0.0, radius * radius - offset * offset)); }

}  // namespace

// Pixel centres in [low, high): a figure's pixels, without a gap or an
// overlap between figures that meet.
inline WidePen::Span WidePen::CentresIn(double low, double high, int extent) const {
  return Span{FirstCentreFrom(low, extent), FirstCentreFrom(high, extent)};
}

// The part of a span from `low` to before `high`.
inline WidePen::Span WidePen::Within(Span span, int low, int high) {
  return Span{std::max(span.first, low), std::min(span.end, high)};
}

// A figure's rows that are writable: the others are not even worked out.
inline WidePen::Span WidePen::WritableRows(Span ys) const {
  return Within(ys, rows_.writable.top, rows_.writable.bottom);
}

// Along an axis a dotted outline moves a whole pixel at a time, so its dots
// and gaps are runs of whole pixels, the first as long as what is left of it.
template <typename FillRun>
void WidePen::ForEachDot(Span span, const Dash& dash, FillRun fill) const {
  if (span.first >= span.end) return;
  const int period = 2 * width_;
  const auto along = static_cast<long long>(std::floor(dash.base + dash.sign * (Centre(span.first) - dash.start)));
  const int phase = static_cast<int>((along % period + period) % period);
  bool dot = phase < width_;
  int run = dash.sign > 0 ? (dot ? width_ - phase : period - phase) : (dot ? phase + 1 : phase - width_ + 1);
  for (int at = span.first; at < span.end; at += run, run = width_, dot = !dot) {
    if (dot) fill(at, std::min(span.end, at + run));
  }
}

// The writable pixels of a row from `first` to before `end`: a figure's
// rows are a few pixels each, too short to be worth a call.
inline void WidePen::FillColumns(std::uint32_t* row, int first, int end, std::uint32_t value) const {
  const int to = std::min(end, rows_.writable.right);
  for (int x = std::max(first, rows_.writable.left); x < to; ++x) row[x] = value;
}

// Only the writable pixels of a row take the colour; where the dots fall
// does not depend on them, so only the dots that reach them are walked: a
// dotted line across the picture is hundreds of dots. Rows outside are not
// even worked out.
inline void WidePen::Fill(int y, Span xs, std::uint32_t value, const Dash* dash) {
  const PixelBounds& writable = rows_.writable;
  if (y < writable.top || y >= writable.bottom) return;
  std::uint32_t* row = rows_.Row(y);
  if (!dash) {
    FillColumns(row, xs.first, xs.end, value);
  } else if (dash->alongX) {
    ForEachDot(Within(xs, writable.left, writable.right), *dash,
               [&](int first, int end) { FillColumns(row, first, end, value); });
  } else {
    ForEachDot(Span{y, y + 1}, *dash, [&](int, int) { FillColumns(row, xs.first, xs.end, value); });
  }
}

void WidePen::FillRect(double left, double top, double right, double bottom, std::uint32_t value, const Dash* dash) {
  const Span xs = CentresIn(left, right, rows_.width);
  const Span ys = CentresIn(top, bottom, rows_.height);
  if (dash && !dash->alongX) {
    ForEachDot(WritableRows(ys), *dash, [&](int first, int end) {
      for (int y = first; y < end; ++y) FillColumns(rows_.Row(y), xs.first, xs.end, value);
    });
    return;
  }
  const Span writable = WritableRows(ys);
  for (int y = writable.first; y < writable.end; ++y) Fill(y, xs, value, dash);
}

void WidePen::FilledBox(DevicePoint a, DevicePoint b, std::uint32_t value) {
  FillRect(std::min(a.x, b.x) - half_, std::min(a.y, b.y) - half_, std::max(a.x, b.x) + half_,
           std::max(a.y, b.y) + half_, value, nullptr);
}

// Each side owns the corner it starts from, so the dots run on round the
// corners as they do along the sides.
void WidePen::Box(DevicePoint a, DevicePoint b, std::uint32_t value, DrawStyle style) {
  if (a.x == b.x || a.y == b.y) {
    Segment(a, b, value, style);
    return;
  }
  const double left = std::min(a.x, b.x);
  const double right = std::max(a.x, b.x);
  const double top = std::min(a.y, b.y);
  const double bottom = std::max(a.y, b.y);
  const double width = right - left;
  const double height = bottom - top;
  const double h = half_;
  const struct {
    double left, top, right, bottom;
    Dash dash;
  } sides[] = {
      {left - h, top - h, right - h, top + h, Dash{true, left - h, +1, 0}},
      {right - h, top - h, right + h, bottom - h, Dash{false, top - h, +1, width}},
      {left + h, bottom - h, right + h, bottom + h, Dash{true, right + h, -1, width + height}},
      {left - h, top + h, left + h, bottom + h, Dash{false, bottom + h, -1, 2 * width + height}},
  };
  for (const auto& side : sides) {
    FillRect(side.left, side.top, side.right, side.bottom, value, style == DrawStyle::Dot ? &side.dash : nullptr);
  }
}

// The segment widened by a square pen: in each row, the pixels within half
// a pen of the part of the segment that passes within half a pen of the row.
void WidePen::Segment(DevicePoint from, DevicePoint to, std::uint32_t value, DrawStyle style) {
  const bool alongX = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
  const double sign = (alongX ? to.x - from.x : to.y - from.y) < 0 ? -1 : 1;
  const Dash dash{alongX, (alongX ? from.x : from.y) - sign * half_, sign, 0};
  const Dash* dots = style == DrawStyle::Dot ? &dash : nullptr;
  if (from.x == to.x || from.y == to.y) {
    FillRect(std::min(from.x, to.x) - half_, std::min(from.y, to.y) - half_, std::max(from.x, to.x) + half_,
             std::max(from.y, to.y) + half_, value, dots);
    return;
  }
  const Span ys = CentresIn(std::min(from.y, to.y) - half_, std::max(from.y, to.y) + half_, rows_.height);
  // Once per segment, not per row: an arrow's slanted shaft and head are many rows.
  const double perRow = 1 / (to.y - from.y);
  const Span writable = WritableRows(ys);
  for (int y = writable.first; y < writable.end; ++y) {
    double t0 = (Centre(y) - half_ - from.y) * perRow;
    double t1 = (Centre(y) + half_ - from.y) * perRow;
    if (t0 > t1) std::swap(t0, t1);
    t0 = std::max(t0, 0.0);
    t1 = std::min(t1, 1.0);
    if (t0 > t1) continue;
    const double x0 = from.x + t0 * (to.x - from.x);
    const double x1 = from.x + t1 * (to.x - from.x);
    Fill(y, CentresIn(std::min(x0, x1) - half_, std::max(x0, x1) + half_, rows_.width), value, dots);
  }
}

void WidePen::Disc(DevicePoint centre, double radius, std::uint32_t value) {
  if (!(radius >= 0)) return;
  const double outer = radius + half_;
  const Span ys = CentresIn(centre.y - outer, centre.y + outer, rows_.height);
  const Span writable = WritableRows(ys);
  for (int y = writable.first; y < writable.end; ++y) {
    const double across = HalfChord(outer, Centre(y) - centre.y);
    Fill(y, CentresIn(centre.x - across, centre.x + across, rows_.width), value, nullptr);
  }
}

// A dotted circle is a whole number of square dots, one at the top, each
// with its gap about two pens long round the outline; one too small for two
// dots is drawn whole.
void WidePen::Circle(DevicePoint centre, double radius, std::uint32_t value, DrawStyle style) {
  if (!(radius >= 0)) return;
  const double dots = std::round(std::numbers::pi * radius / width_);
  if (style == DrawStyle::Dot && dots >= 2) {
    // From the top, each dot the one before turned by a step.
    const double cos = std::cos(2 * std::numbers::pi / dots);
    const double sin = std::sin(2 * std::numbers::pi / dots);
    double x = 0;
    double y = -radius;
    for (int dot = 0; dot < dots; ++dot) {
      FillRect(centre.x + x - half_, centre.y + y - half_, centre.x + x + half_, centre.y + y + half_, value, nullptr);
      const double turned = x * cos - y * sin;
      y = x * sin + y * cos;
      x = turned;
    }
    return;
  }
  Ring(centre, radius, value, nullptr);
}

void WidePen::FilledCircle(DevicePoint centre, double radius, std::uint32_t outline, std::uint32_t inside) {
  if (!(radius >= 0)) return;
  Ring(centre, radius, outline, &inside);
}

// Each row of the outline is two spans, and the inside the span between
// them, so that a filled circle is one pass, each pixel painted once.
void WidePen::Ring(DevicePoint centre, double radius, std::uint32_t outline, const std::uint32_t* inside) {
  const double outer = radius + half_;
  const double inner = std::max(0.0, radius - half_);
  const Span ys = CentresIn(centre.y - outer, centre.y + outer, rows_.height);
  const Span writable = WritableRows(ys);
  for (int y = writable.first; y < writable.end; ++y) {
    const double offset = Centre(y) - centre.y;
    const double out = HalfChord(outer, offset);
    const double in = HalfChord(inner, offset);
    std::uint32_t* row = rows_.Row(y);
    const Span left = CentresIn(centre.x - out, centre.x - in, rows_.width);
    const Span right = CentresIn(centre.x + in, centre.x + out, rows_.width);
    FillColumns(row, left.first, left.end, outline);
    if (inside) FillColumns(row, left.end, right.first, *inside);
    FillColumns(row, right.first, right.end, outline);
  }
}

}  // namespace trajectoire

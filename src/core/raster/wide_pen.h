#pragma once

#include <cstdint>

#include "drawing_surface/drawing_surface.h"
#include "raster/pixel_rows.h"

namespace trajectoire {

// Draws with a pen several pixels wide straight into pixel rows, for a
// picture drawn magnified. Every figure is the exact one widened by half the
// pen on each side, square for lines and boxes, round for circles, and a
// pixel takes the colour when its centre lies inside: edges are sharp at any
// magnification and nothing is smoothed. Dotted outlines alternate square
// dots and gaps one pen long, starting with a dot where the outline starts.
class WidePen {
 public:
  WidePen(PixelRows rows, int width) : rows_(rows), width_(width), half_(width / 2.0) {}

  int width() const { return width_; }
  void SetWritable(PixelBounds writable) { rows_.writable = writable; }

  // The box with these corners, filled out to the outer edge of its outline.
  void FilledBox(DevicePoint a, DevicePoint b, std::uint32_t value);
  // The outline of that box, clockwise from its top left corner.
  void Box(DevicePoint a, DevicePoint b, std::uint32_t value, DrawStyle style);
  void Segment(DevicePoint from, DevicePoint to, std::uint32_t value, DrawStyle style);
  // The inside of a circle, out to the outer edge of its outline.
  void Disc(DevicePoint centre, double radius, std::uint32_t value);
  // The outline of a circle, clockwise from the top.
  void Circle(DevicePoint centre, double radius, std::uint32_t value, DrawStyle style);
  // The same pixels as Disc in `inside` and then a whole Circle outline.
  void FilledCircle(DevicePoint centre, double radius, std::uint32_t outline, std::uint32_t inside);

 private:
  struct Span {
    int first;
    int end;  // one past the last pixel
  };
  // Where a pixel centre is along a straight dotted outline: `base` plus the
  // distance from `start`, counted in the direction `sign` along one axis.
  struct Dash {
    bool alongX;
    double start;
    double sign;
    double base;
  };

  Span CentresIn(double low, double high, int extent) const;
  static Span Within(Span span, int low, int high);
  Span WritableRows(Span ys) const;
  template <typename FillRun>
  void ForEachDot(Span span, const Dash& dash, FillRun fill) const;
  void FillRect(double left, double top, double right, double bottom, std::uint32_t value, const Dash* dash);
  void Fill(int y, Span xs, std::uint32_t value, const Dash* dash);
  void FillColumns(std::uint32_t* row, int first, int end, std::uint32_t value) const;
  void Ring(DevicePoint centre, double radius, std::uint32_t outline, const std::uint32_t* inside);

  PixelRows rows_;
  int width_;
  double half_;
};

}  // namespace trajectoire

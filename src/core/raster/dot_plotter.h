#pragma once

#include <cstdint>
#include <vector>

#include "raster/pixel_rows.h"

namespace trajectoire {

// Plots dotted outlines straight into pixel rows: along each outline, in the
// order it is drawn, one pixel takes the colour and the next is left as it
// was, starting with the first. Pixels off the rows or not writable are
// skipped, not the dots, so a clipped outline keeps its pattern. It plots
// solid segments too, the many short strokes of the lesson's arrows, cheaper
// than a painter's line each.
class DotPlotter {
 public:
  explicit DotPlotter(PixelRows rows) : rows_(rows) {}

  void SetWritable(PixelBounds writable) { rows_.writable = writable; }

  // Every other pixel of the straight line between the two, both ends included.
  void Segment(Pixel from, Pixel to, std::uint32_t value);
  // Every pixel of it: a solid line one pixel wide.
  void SolidSegment(Pixel from, Pixel to, std::uint32_t value);
  // The edges of the box with these corners, clockwise from the top left.
  void Box(Pixel topLeft, Pixel bottomRight, std::uint32_t value);
  // Every pixel of those edges.
  void SolidBox(Pixel topLeft, Pixel bottomRight, std::uint32_t value);
  // The midpoint circle, clockwise from the top.
  void Circle(Pixel centre, int radius, std::uint32_t value);

 private:
  void Start(std::uint32_t value, bool solid = false);
  void Step(int x, int y);
  void Walk(Pixel from, Pixel to, std::uint32_t value, bool solid);
  void StraightSegment(Pixel from, Pixel to, std::uint32_t value, int every);

  PixelRows rows_;
  std::uint32_t value_ = 0;
  bool on_ = true;
  bool solid_ = false;
  // One eighth of the circle being drawn, kept to walk the other eighths
  // from either end; it grows to the largest radius and stays.
  std::vector<Pixel> octant_;
};

}  // namespace trajectoire

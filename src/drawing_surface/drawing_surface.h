#pragma once

#include "colour.h"
#include "picture.h"

namespace trajectoire {

// A point in the user coordinates set by Scale.
struct UserPoint {
  float x;
  float y;
};

enum class FillStyle { Solid = 0, Transparent = 1 };
enum class DrawStyle { Solid = 0, Dot = 2 };

// What Line draws between its two points: the segment, the box with them as
// opposite corners (B), or that box filled with the line's colour (BF).
enum class LineShape { Segment, Box, FilledBox };

// A drawing area with a persistent image. Every operation paints into the
// image at once, over what is already there; nothing is kept but pixels.
class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // Names the upper left corner (x1, y1) and the lower right corner (x2, y2)
  // of the drawing area in user units.
  virtual void Scale(UserPoint upperLeft, UserPoint lowerRight) = 0;
  // Paints the whole area white.
  virtual void Cls() = 0;
  // A whole circle; its radius is counted in horizontal user units.
  virtual void Circle(UserPoint centre, float radius, Colour outline) = 0;
  virtual void Line(UserPoint from, UserPoint to, Colour colour, LineShape shape = LineShape::Segment) = 0;

  virtual void SetFillColor(Colour colour) = 0;
  virtual void SetFillStyle(FillStyle style) = 0;
  virtual void SetDrawStyle(DrawStyle style) = 0;
  virtual FillStyle GetFillStyle() const = 0;
  virtual DrawStyle GetDrawStyle() const = 0;

  virtual Picture Image() const = 0;
};

}  // namespace trajectoire

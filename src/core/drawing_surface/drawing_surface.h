#pragma once

#include <string>
#include <vector>

#include "drawing_surface/colour.h"
#include "drawing_surface/picture.h"
#include "drawing_surface/pixel_rect.h"

namespace trajectoire {

// A point in the user coordinates set by Scale.
struct UserPoint {
  float x;
  float y;

  friend bool operator==(const UserPoint&, const UserPoint&) = default;
};

enum class FillStyle { Solid = 0, Transparent = 1 };
enum class DrawStyle { Solid = 0, Dot = 2 };

// What Line draws between its two points: the segment, the box with them as
// opposite corners (B), or that box filled with the line's colour (BF).
enum class LineShape { Segment, Box, FilledBox };

// The image as a surface now holds it, without a copy of the whole, and
// where it may have changed since the surface last gave it.
struct ImageUpdate {
  // The surface's own copy, as it stays until the surface next gives its image.
  const Picture& picture;
  // Outside these rectangles the picture is as the surface last gave it.
  std::vector<PixelRect> changed;
};

// A drawing area with a persistent image. Every operation paints into the
// image at once, over what is already there; nothing is kept but pixels and
// the fill colour, fill style and draw style that the next operations use.
class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // Names the upper left corner and the lower right corner of the drawing
  // area in user units.
  virtual void Scale(UserPoint upperLeft, UserPoint lowerRight) = 0;
  // Paints the whole area white.
  virtual void Cls() = 0;
  // A whole circle; its radius is counted in horizontal user units.
  virtual void Circle(UserPoint centre, float radius, Colour outline) = 0;
  virtual void Line(UserPoint from, UserPoint to, Colour colour, LineShape shape = LineShape::Segment) = 0;
  // Writes `text` (UTF-8) in `colour`, from the left end of its baseline at
  // `at`, in letters `height` vertical user units tall, in the surface's one
  // plain font. The letters are not smoothed: every pixel they paint has the
  // colour, so that the picture keeps its few exact colours.
  virtual void Print(UserPoint at, const std::string& text, float height, Colour colour) = 0;
  // The persistent image as it now is. Taking it may finish painting what
  // was drawn, so it is not const.
  virtual Picture Image() = 0;
  // The same, for one who takes the image over and over and keeps what it
  // needs of it: one frame after another of an animation.
  virtual ImageUpdate UpdatedImage() = 0;

  void SetFillColor(Colour colour) { fillColour_ = colour; }
  void SetFillStyle(FillStyle style) { fillStyle_ = style; }
  void SetDrawStyle(DrawStyle style) { drawStyle_ = style; }
  Colour GetFillColor() const { return fillColour_; }
  FillStyle GetFillStyle() const { return fillStyle_; }
  DrawStyle GetDrawStyle() const { return drawStyle_; }

 private:
  Colour fillColour_ = colours::Black;
  FillStyle fillStyle_ = FillStyle::Solid;
  DrawStyle drawStyle_ = DrawStyle::Solid;
};

}  // namespace trajectoire

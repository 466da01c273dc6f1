/*
 * Acts as a DrawingSurface that paints no pixels and instead appends each Cls, Circle and Line
 * call to the public calls vector, stamped with the fill colour, fill style and draw style set by
 * the latest setter calls. Cls empties the vector before recording itself, so a test can compare
 * whole pictures call by call. Scale is ignored and Image returns an empty Picture.
 */
#pragma once

#include <string>
#include <vector>

#include "drawing_surface.h"

namespace trajectoire::testing {

// Keeps the calls that made the current picture, with the styles in force at the time.
class RecordingSurface final : public DrawingSurface {
 public:
  enum class Kind { Cls, Circle, Line };
  struct Call {
    Kind kind;
    UserPoint a{};
    UserPoint b{};
    float radius = 0;
    Colour colour = 0;
    LineShape shape = LineShape::Segment;
    Colour fillColour = 0;
    FillStyle fillStyle = FillStyle::Solid;
    DrawStyle drawStyle = DrawStyle::Solid;
  };

  void Scale(UserPoint, UserPoint) override {}
  void Cls() override {
    calls.clear();
    calls.push_back(Styled({Kind::Cls}));
  }
  void Circle(UserPoint centre, float radius, Colour outline) override {
    // A circle stores its centre in both a and b; lines record a radius of 0.
    calls.push_back(Styled({Kind::Circle, centre, centre, radius, outline}));
  }
  void Line(UserPoint from, UserPoint to, Colour colour, LineShape shape) override {
    calls.push_back(Styled({Kind::Line, from, to, 0, colour, shape}));
  }
  void SetFillColor(Colour colour) override { fillColour_ = colour; }
  void SetFillStyle(FillStyle style) override { fillStyle_ = style; }
  void SetDrawStyle(DrawStyle style) override { drawStyle_ = style; }
  FillStyle GetFillStyle() const override { return fillStyle_; }
  DrawStyle GetDrawStyle() const override { return drawStyle_; }
  Picture Image() const override { return {}; }

  std::vector<Call> calls;

 private:
  // Styles overwrite whatever the call carried, so a setter affects only calls made after it.
  Call Styled(Call call) const {
    call.fillColour = fillColour_;
    call.fillStyle = fillStyle_;
    call.drawStyle = drawStyle_;
    return call;
  }

  Colour fillColour_ = 0;
  FillStyle fillStyle_ = FillStyle::Solid;
  DrawStyle drawStyle_ = DrawStyle::Solid;
};

}  // namespace trajectoire::testing

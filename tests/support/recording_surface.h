/*
 * Records each drawing call as a Call, together with the fill colour, fill style and draw style in
 * force when it was made. Cls empties the list before recording itself, so calls hold only what
 * went into the current picture. Scale is ignored, and Image and UpdatedImage return empty
 * pictures, so tests inspect calls rather than pixels.
 */
#pragma once

#include <string>
#include <vector>

#include "drawing_surface/drawing_surface.h"

namespace trajectoire::testing {

// Keeps the calls that made the current picture, with the styles in force at the time.
class RecordingSurface final : public DrawingSurface {
 public:
  enum class Kind { Cls, Circle, Line, Print };
  struct Call {
    Kind kind;
    UserPoint a{};
    UserPoint b{};
    // For Print this holds the text height rather than a circle's radius.
    float radius = 0;  // a text's: its letters' height
    Colour colour = 0;
    LineShape shape = LineShape::Segment;
    Colour fillColour = 0;
    FillStyle fillStyle = FillStyle::Solid;
    DrawStyle drawStyle = DrawStyle::Solid;
    std::string text{};

    // Defaulted equality compares every field, so tests can compare whole calls or lists of calls.
    friend bool operator==(const Call&, const Call&) = default;
  };

  void Scale(UserPoint, UserPoint) override {}
  void Cls() override {
    calls.clear();
    calls.push_back(Styled({Kind::Cls}));
  }
  void Circle(UserPoint centre, float radius, Colour outline) override {
    // A circle stores its centre in both a and b, and a Line gets radius 0, so equality does not
    // depend on unset points or sizes.
    calls.push_back(Styled({Kind::Circle, centre, centre, radius, outline}));
  }
  void Line(UserPoint from, UserPoint to, Colour colour, LineShape shape) override {
    calls.push_back(Styled({Kind::Line, from, to, 0, colour, shape}));
  }
  void Print(UserPoint at, const std::string& text, float height, Colour colour) override {
    Call call = Styled({Kind::Print, at, at, height, colour});
    call.text = text;
    calls.push_back(std::move(call));
  }
  Picture Image() override { return {}; }
  ImageUpdate UpdatedImage() override { return {noPixels_, {}}; }

  std::vector<Call> calls;

 private:
  Picture noPixels_;

  // The styles are read from the base surface at the moment of the call, so a later style change
  // does not alter calls already recorded.
  Call Styled(Call call) const {
    call.fillColour = GetFillColor();
    call.fillStyle = GetFillStyle();
    call.drawStyle = GetDrawStyle();
    return call;
  }
};

}  // namespace trajectoire::testing

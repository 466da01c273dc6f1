#include "scene/draw_scene.h"

#include <string>

#include "experiment/experiment.h"
#include "scene/scene_area.h"
#include "scene/scene_description.h"

namespace trajectoire {
namespace {

// Positions are worked out in double and handed to the surface as floats.
UserPoint At(double x, double y) { return UserPoint{static_cast<float>(x), static_cast<float>(y)}; }

// The cart and the markers, in user units.
constexpr float kHalfLength = 40;  // half the cart body's length
constexpr float kHalfHeight = 12;  // half the cart body's height
constexpr float kBallRadius = kHalfHeight - 2;
constexpr float kWheelRadius = 8;
constexpr float kHubRadius = 4;
constexpr float kGroundBelowWheels = 8;  // the wheels' centres are this far above the ground
constexpr float kTickHeight = 5;
constexpr float kTrailRadius = 10;

// The ticks are fixed to the ground: where each is now, below the ball's mark seen from the ground.
void DrawTrail(DrawingSurface& surface, const SampleLists& samples, double groundY, double cartX,
               const SceneFrame& frame) {
  const int count = samples.lstX.ListCount();
  for (int i = 0; i < count; ++i) {
    const TrailMarks marks = MarksOf(samples, i, frame);
    const double tickX = frame.X(samples.X(i), cartX);
    surface.Circle(marks.ball, kTrailRadius, colours::Black);
    surface.Circle(marks.reference, kTrailRadius, colours::Blue);
    surface.Line(At(tickX, groundY), At(tickX, groundY + kTickHeight), colours::Black);
    surface.Line(marks.reference, marks.ball, colours::LightGrey);
    surface.Line(At(marks.ball.x, frame.Y(samples.Y(0))), marks.ball, colours::LightGrey);
  }
}

// In the space below the ground: a bar as long as 100 units at the picture's scale, and its length.
constexpr float kScaleBarY = 15;
constexpr float kScaleBarLeft = 110;
constexpr double kScaleBarUnits = 100;
constexpr float kScaleBarTick = 3;
constexpr float kScaleLetterHeight = 12;

void DrawScaleBar(DrawingSurface& surface, double scale) {
  const double right = kScaleBarLeft + kScaleBarUnits * scale;
  surface.Line(At(kScaleBarLeft, kScaleBarY), At(right, kScaleBarY), colours::Black);
  surface.Line(At(kScaleBarLeft, kScaleBarY - kScaleBarTick), At(kScaleBarLeft, kScaleBarY + kScaleBarTick),
               colours::Black);
  surface.Line(At(right, kScaleBarY - kScaleBarTick), At(right, kScaleBarY + kScaleBarTick), colours::Black);
  surface.Print(At(right + 5, kScaleBarY - 4), "100", kScaleLetterHeight, colours::Black);
}

// Above the cart and the ball that came down beside it.
constexpr float kMeasureY = 78;
constexpr float kMeasureTick = 4;

}  // namespace

void DrawWhereTheBallCameDown(DrawingSurface& surface, UserPoint cart, UserPoint ball, const SceneFrame& frame) {
  const int units = UnitsAheadOfCart(ball.x, cart.x);
  if (units == 0) return;
  const double end = cart.x + (units > 0 ? kHalfLength : -kHalfLength);
  const double from = frame.X(end, cart.x);
  const double to = frame.X(ball.x, cart.x);
  surface.Line(At(from, kMeasureY), At(to, kMeasureY), colours::Black);
  surface.Line(At(from, kMeasureY - kMeasureTick), At(from, kMeasureY + kMeasureTick), colours::Black);
  surface.Line(At(to, kMeasureY - kMeasureTick), At(to, kMeasureY + kMeasureTick), colours::Black);
  const std::string length = std::to_string(units > 0 ? units : -units);
  // Centred over the measure, as far as the letters' width can be told without measuring them.
  const double middle = (from + to) / 2 - 3.5 * static_cast<double>(length.size());
  surface.Print(At(middle, kMeasureY + kMeasureTick + 2), length, kScaleLetterHeight, colours::Black);
}

// Each mark is where its ball was with respect to the cart at that second.
TrailMarks MarksOf(const SampleLists& samples, int index, const SceneFrame& frame) {
  const float x = samples.X(index);
  const double y = frame.Y(samples.Y(index));
  const float cartX = samples.CartX(index);
  return TrailMarks{At(frame.X(x, cartX), y), At(frame.X(samples.X(0), cartX), y)};
}

void DrawScene(DrawingSurface& surface, const SampleLists& samples, UserPoint cart, UserPoint ball,
               const SceneFrame& frame) {
  using experiment::xStart;
  using experiment::yStart;
  const double wheelOffset = 2.0 * kHalfLength / 3;
  const double groundY = static_cast<double>(cart.y) - kHalfHeight - kGroundBelowWheels;
  const double cartX = frame.X(cart.x, cart.x);
  const double startX = frame.X(xStart, cart.x);

  surface.Cls();
  surface.SetFillColor(colours::Red);
  surface.Circle(At(frame.X(ball.x, cart.x), frame.Y(ball.y)), kBallRadius, colours::Black);

  surface.SetFillColor(colours::Yellow);
  surface.Circle(At(cartX - wheelOffset, cart.y - kHalfHeight), kWheelRadius, colours::Black);
  surface.Circle(At(cartX + wheelOffset, cart.y - kHalfHeight), kWheelRadius, colours::Black);
  surface.SetFillColor(colours::Black);
  surface.Circle(At(cartX - wheelOffset, cart.y - kHalfHeight), kHubRadius, colours::Black);
  surface.Circle(At(cartX + wheelOffset, cart.y - kHalfHeight), kHubRadius, colours::Black);

  // Drawn after the ball, the body hides whatever of the ball is inside it.
  const UserPoint bodyTopLeft = At(cartX - kHalfLength, cart.y + kHalfHeight);
  const UserPoint bodyBottomRight = At(cartX + kHalfLength, cart.y - kHalfHeight);
  surface.SetFillColor(colours::Yellow);
  surface.Line(bodyTopLeft, bodyBottomRight, colours::Yellow, LineShape::FilledBox);
  surface.Line(bodyTopLeft, bodyBottomRight, colours::Black, LineShape::Box);

  surface.Line(At(kSceneUpperLeft.x, groundY), At(kSceneLowerRight.x, groundY), colours::Black);

  surface.SetFillStyle(FillStyle::Transparent);
  surface.Circle(At(startX, frame.Y(ball.y)), kBallRadius, colours::Red);

  surface.SetDrawStyle(DrawStyle::Dot);
  surface.Line(At(startX - kHalfLength, yStart + kHalfHeight), At(startX + kHalfLength, yStart - kHalfHeight),
               colours::Black, LineShape::Box);
  surface.Circle(At(startX - wheelOffset, yStart - kHalfHeight), kWheelRadius, colours::Black);
  surface.Circle(At(startX + wheelOffset, yStart - kHalfHeight), kWheelRadius, colours::Black);

  DrawTrail(surface, samples, groundY, cart.x, frame);

  surface.SetFillStyle(FillStyle::Solid);
  surface.SetDrawStyle(DrawStyle::Solid);
  if (frame.scale() != 1) DrawScaleBar(surface, frame.scale());
}

}  // namespace trajectoire

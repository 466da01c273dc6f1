#include "scene/draw_scene.h"

#include "experiment/experiment.h"
#include "scene/scene_area.h"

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
    surface.Line(At(marks.ball.x, samples.Y(0)), marks.ball, colours::LightGrey);
  }
}

}  // namespace

// The cart is under the ball at every sample, so the ball's x is the cart's.
TrailMarks MarksOf(const SampleLists& samples, int index, const SceneFrame& frame) {
  const float x = samples.X(index);
  const float y = samples.Y(index);
  return TrailMarks{At(frame.X(x, x), y), At(frame.X(samples.X(0), x), y)};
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
  surface.Circle(At(frame.X(ball.x, cart.x), ball.y), kBallRadius, colours::Black);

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
  surface.Circle(At(startX, ball.y), kBallRadius, colours::Red);

  surface.SetDrawStyle(DrawStyle::Dot);
  surface.Line(At(startX - kHalfLength, yStart + kHalfHeight), At(startX + kHalfLength, yStart - kHalfHeight),
               colours::Black, LineShape::Box);
  surface.Circle(At(startX - wheelOffset, yStart - kHalfHeight), kWheelRadius, colours::Black);
  surface.Circle(At(startX + wheelOffset, yStart - kHalfHeight), kWheelRadius, colours::Black);

  DrawTrail(surface, samples, groundY, cart.x, frame);

  surface.SetFillStyle(FillStyle::Solid);
  surface.SetDrawStyle(DrawStyle::Solid);
}

}  // namespace trajectoire

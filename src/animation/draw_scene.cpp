#include "draw_scene.h"

#include "picture_area.h"

namespace trajectoire {
namespace {

// Positions are worked out in double and handed to the surface as floats.
UserPoint At(double x, double y) { return UserPoint{static_cast<float>(x), static_cast<float>(y)}; }

constexpr float kWheelRadius = 8;
constexpr float kHubRadius = 4;
constexpr float kTrailRadius = 10;

void DrawTrail(DrawingSurface& surface, const SampleLists& samples, double groundY) {
  const int count = samples.lstX.ListCount();
  for (int i = 0; i < count; ++i) {
    surface.Circle(At(samples.X(i), samples.Y(i)), kTrailRadius, colours::Black);
    surface.Circle(At(samples.X(0), samples.Y(i)), kTrailRadius, colours::Blue);
    surface.Line(At(samples.X(i), groundY), At(samples.X(i), groundY + 5), colours::Black);
    surface.Line(At(samples.X(0), samples.Y(i)), At(samples.X(i), samples.Y(i)), colours::LightGrey);
    surface.Line(At(samples.X(i), samples.Y(0)), At(samples.X(i), samples.Y(i)), colours::LightGrey);
  }
}

}  // namespace

void DrawScene(DrawingSurface& surface, const SampleLists& samples, float xCart, float yCart, float xBall,
               float yBall) {
  const float xStart = 50;
  const float yStart = 50;
  const float HalfLength = 40;
  const float HalfHeight = 12;
  const float BallRadius = HalfHeight - 2;
  const double wheelOffset = 2.0 * HalfLength / 3;
  const double groundY = static_cast<double>(yCart) - HalfHeight - 8;

  surface.Cls();
  surface.SetFillColor(colours::Red);
  surface.Circle(At(xBall, yBall), BallRadius, colours::Black);

  surface.SetFillColor(colours::Yellow);
  surface.Circle(At(xCart - wheelOffset, yCart - HalfHeight), kWheelRadius, colours::Black);
  surface.Circle(At(xCart + wheelOffset, yCart - HalfHeight), kWheelRadius, colours::Black);
  surface.SetFillColor(colours::Black);
  surface.Circle(At(xCart - wheelOffset, yCart - HalfHeight), kHubRadius, colours::Black);
  surface.Circle(At(xCart + wheelOffset, yCart - HalfHeight), kHubRadius, colours::Black);

  // Drawn after the ball, the body hides whatever of the ball is inside it.
  const UserPoint bodyTopLeft = At(xCart - HalfLength, yCart + HalfHeight);
  const UserPoint bodyBottomRight = At(xCart + HalfLength, yCart - HalfHeight);
  surface.SetFillColor(colours::Yellow);
  surface.Line(bodyTopLeft, bodyBottomRight, colours::Yellow, LineShape::FilledBox);
  surface.Line(bodyTopLeft, bodyBottomRight, colours::Black, LineShape::Box);

  surface.Line(At(kUpperLeft.x, groundY), At(kLowerRight.x, groundY), colours::Black);

  surface.SetFillStyle(FillStyle::Transparent);
  surface.Circle(At(xStart, yBall), BallRadius, colours::Red);

  surface.SetDrawStyle(DrawStyle::Dot);
  surface.Line(At(xStart - HalfLength, yStart + HalfHeight), At(xStart + HalfLength, yStart - HalfHeight),
               colours::Black, LineShape::Box);
  surface.Circle(At(xStart - wheelOffset, yStart - HalfHeight), kWheelRadius, colours::Black);
  surface.Circle(At(xStart + wheelOffset, yStart - HalfHeight), kWheelRadius, colours::Black);

  DrawTrail(surface, samples, groundY);

  surface.SetFillStyle(FillStyle::Solid);
  surface.SetDrawStyle(DrawStyle::Solid);
}

}  // namespace trajectoire

/*
 * Draws one complete frame of the experiment on a DrawingSurface. In order, it draws the moving
 * ball, the cart's wheels and body, the ground, a ball outline at the start x and the ball's
 * height, the dotted start cart, and the trail of samples. The surface keeps its fill colour, fill
 * style and draw style between calls, so each is set just before the shapes that need it, and both
 * styles are restored to solid at the end.
 */
#include "animation/draw_scene.h"

#include "animation/experiment.h"
#include "animation/scene_area.h"

namespace trajectoire {
namespace {

// Positions are worked out in double and handed to the surface as floats.
UserPoint At(double x, double y) { return UserPoint{static_cast<float>(x), static_cast<float>(y)}; }

// The cart and the markers, in user units.
constexpr float kHalfLength = 40;  // half the cart body's length
constexpr float kHalfHeight = 12;  // half the cart body's height
// A radius of 10 against a body 24 high lets the ball sit inside the cart at launch.
constexpr float kBallRadius = kHalfHeight - 2;
constexpr float kWheelRadius = 8;
constexpr float kHubRadius = 4;
// Wheels centred on the body's bottom edge, with radius 8, just touch the ground.
constexpr float kGroundBelowWheels = 8;  // the wheels' centres are this far above the ground
constexpr float kTickHeight = 5;
constexpr float kTrailRadius = 10;

// For each sample, this draws a black circle at the sample and a blue circle at the first sample's
// x and the same height. It adds a tick on the ground below the sample and grey lines from the
// first sample's vertical and from its height. Every coordinate is parsed again from the texts,
// and an empty list draws nothing.
void DrawTrail(DrawingSurface& surface, const SampleLists& samples, double groundY) {
  const int count = samples.lstX.ListCount();
  for (int i = 0; i < count; ++i) {
    surface.Circle(At(samples.X(i), samples.Y(i)), kTrailRadius, colours::Black);
    surface.Circle(At(samples.X(0), samples.Y(i)), kTrailRadius, colours::Blue);
    surface.Line(At(samples.X(i), groundY), At(samples.X(i), groundY + kTickHeight), colours::Black);
    surface.Line(At(samples.X(0), samples.Y(i)), At(samples.X(i), samples.Y(i)), colours::LightGrey);
    surface.Line(At(samples.X(i), samples.Y(0)), At(samples.X(i), samples.Y(i)), colours::LightGrey);
  }
}

}  // namespace

void DrawScene(DrawingSurface& surface, const SampleLists& samples, UserPoint cart, UserPoint ball) {
  using experiment::xStart;
  using experiment::yStart;
  // About 26.67 units on each side of the cart's centre.
  const double wheelOffset = 2.0 * kHalfLength / 3;
  // Y grows upward. A cart centre at y = 100 puts the ground at 100 - 12 - 8 = 80.
  const double groundY = static_cast<double>(cart.y) - kHalfHeight - kGroundBelowWheels;

  // Circle fills with the surface's current fill colour, so a colour is set before each group of
  // circles.
  surface.Cls();
  surface.SetFillColor(colours::Red);
  surface.Circle(At(ball.x, ball.y), kBallRadius, colours::Black);

  surface.SetFillColor(colours::Yellow);
  surface.Circle(At(cart.x - wheelOffset, cart.y - kHalfHeight), kWheelRadius, colours::Black);
  surface.Circle(At(cart.x + wheelOffset, cart.y - kHalfHeight), kWheelRadius, colours::Black);
  // The hubs are drawn after the wheels, so they sit on top of them.
  surface.SetFillColor(colours::Black);
  surface.Circle(At(cart.x - wheelOffset, cart.y - kHalfHeight), kHubRadius, colours::Black);
  surface.Circle(At(cart.x + wheelOffset, cart.y - kHalfHeight), kHubRadius, colours::Black);

  // Drawn after the ball, the body hides whatever of the ball is inside it.
  const UserPoint bodyTopLeft = At(cart.x - kHalfLength, cart.y + kHalfHeight);
  const UserPoint bodyBottomRight = At(cart.x + kHalfLength, cart.y - kHalfHeight);
  surface.SetFillColor(colours::Yellow);
  // The filled box paints the body, and the same corners then get a black outline.
  surface.Line(bodyTopLeft, bodyBottomRight, colours::Yellow, LineShape::FilledBox);
  surface.Line(bodyTopLeft, bodyBottomRight, colours::Black, LineShape::Box);

  // The ground spans the whole scene area's width.
  surface.Line(At(kSceneUpperLeft.x, groundY), At(kSceneLowerRight.x, groundY), colours::Black);

  surface.SetFillStyle(FillStyle::Transparent);
  // Unfilled from here on: the ball's current height shown on the start vertical.
  surface.Circle(At(xStart, ball.y), kBallRadius, colours::Red);

  // The dotted style is still on when the trail is drawn below, as is transparent fill.
  surface.SetDrawStyle(DrawStyle::Dot);
  surface.Line(At(xStart - kHalfLength, yStart + kHalfHeight), At(xStart + kHalfLength, yStart - kHalfHeight),
               colours::Black, LineShape::Box);
  surface.Circle(At(xStart - wheelOffset, yStart - kHalfHeight), kWheelRadius, colours::Black);
  surface.Circle(At(xStart + wheelOffset, yStart - kHalfHeight), kWheelRadius, colours::Black);

  DrawTrail(surface, samples, groundY);

  // These restore the solid styles that the next call expects on entry.
  surface.SetFillStyle(FillStyle::Solid);
  surface.SetDrawStyle(DrawStyle::Solid);
}

}  // namespace trajectoire

#include "lesson/arrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trajectoire {
namespace {

// A head's strokes, in user units, and how far each turns from the shaft.
constexpr double kHeadLength = 5;
constexpr double kHeadTurn = 25 * std::numbers::pi / 180;

UserPoint At(double x, double y) { return UserPoint{static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

void DrawArrow(DrawingSurface& surface, UserPoint from, Velocity velocity, Colour colour) {
  const double dx = velocity.vx * kArrowUnitsPerSpeed;
  const double dy = velocity.vy * kArrowUnitsPerSpeed;
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  const double tipX = from.x + dx;
  const double tipY = from.y + dy;
  surface.Line(from, At(tipX, tipY), colour);
  // A short arrow keeps a head no longer than half of it.
  const double head = std::min(kHeadLength, length / 2);
  const double backward = std::atan2(-dy, -dx);
  for (const double turn : {kHeadTurn, -kHeadTurn}) {
    surface.Line(At(tipX, tipY), At(tipX + head * std::cos(backward + turn), tipY + head * std::sin(backward + turn)),
                 colour);
  }
}

}  // namespace trajectoire

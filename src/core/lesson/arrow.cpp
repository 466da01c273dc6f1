#include "lesson/arrow.h"

#include <algorithm>
#include <cmath>

namespace trajectoire {
namespace {

// A head's strokes, in user units, and how far each turns from the shaft:
// 25 degrees, its cosine and sine.
constexpr double kHeadLength = 5;
constexpr double kTurnCos = 0.90630778703665;
constexpr double kTurnSin = 0.42261826174070;

UserPoint At(double x, double y) { return UserPoint{static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

void DrawArrow(DrawingSurface& surface, UserPoint from, Velocity velocity, Colour colour, double unitsPerSpeed) {
  const double dx = velocity.vx * unitsPerSpeed;
  const double dy = velocity.vy * unitsPerSpeed;
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  const double tipX = from.x + dx;
  const double tipY = from.y + dy;
  surface.Line(from, At(tipX, tipY), colour);
  // Back along the shaft from the tip, turned either way; a short arrow
  // keeps a head no longer than half of it.
  const double head = std::min(kHeadLength, length / 2);
  const double backX = -dx / length * head;
  const double backY = -dy / length * head;
  for (const double turn : {kTurnSin, -kTurnSin}) {
    surface.Line(At(tipX, tipY), At(tipX + backX * kTurnCos - backY * turn, tipY + backX * turn + backY * kTurnCos),
                 colour);
  }
}

}  // namespace trajectoire

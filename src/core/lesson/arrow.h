#pragma once

#include "drawing_surface/drawing_surface.h"
#include "lesson/velocity.h"

namespace trajectoire {

// The one scale of every arrow: 0.6 picture units long for each unit per
// second, so that the cart's 40 units per second is an arrow 24 units long.
// Any longer, the ball's arrow at landing, 80 units per second downwards
// from 52 to 54 units above the bottom edge, would leave the picture.
inline constexpr double kArrowUnitsPerSpeed = 0.6;

// The change of velocity from one second to the next, 9.6 units per second,
// would be 5.8 units long at that scale, hidden inside a mark of the trail
// (radius 10). Its arrows have a scale of their own, four times as long: 23
// units, which the legend says.
inline constexpr int kVelocityChangeMagnification = 4;
inline constexpr double kVelocityChangeUnitsPerSpeed = kVelocityChangeMagnification * kArrowUnitsPerSpeed;

// The arrow of `velocity` from `from`, `unitsPerSpeed` picture units long
// for each unit per second: a shaft to the tip and two strokes of a head back
// from it. Nothing for a velocity of zero, which has no direction.
void DrawArrow(DrawingSurface& surface, UserPoint from, Velocity velocity, Colour colour,
               double unitsPerSpeed = kArrowUnitsPerSpeed);

}  // namespace trajectoire

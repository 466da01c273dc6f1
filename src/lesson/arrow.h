#pragma once

#include "drawing_surface/drawing_surface.h"
#include "lesson/velocity.h"

namespace trajectoire {

// The one scale of every arrow: 0.6 picture units long for each unit per
// second, so that the cart's 40 units per second is an arrow 24 units long.
// Any longer, the ball's arrow at landing, 80 units per second downwards
// from 52 to 54 units above the bottom edge, would leave the picture.
inline constexpr double kArrowUnitsPerSpeed = 0.6;

// The arrow of `velocity` from `from`: a shaft to the tip and two strokes of
// a head back from it. Nothing for a velocity of zero, which has no direction.
void DrawArrow(DrawingSurface& surface, UserPoint from, Velocity velocity, Colour colour);

}  // namespace trajectoire

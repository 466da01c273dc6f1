#pragma once

#include "drawing_surface.h"

namespace trajectoire {

// The picture box's drawing area: 757 x 431 pixels inside the 2-pixel border
// of a 761 x 435 box, and the user coordinates the program gives it, a little
// under one pixel a unit, with y growing upwards.
inline constexpr int kDrawingWidth = 757;
inline constexpr int kDrawingHeight = 431;
inline constexpr UserPoint kUpperLeft{0, 435};
inline constexpr UserPoint kLowerRight{761, 0};

}  // namespace trajectoire

#pragma once

#include "drawing_surface/drawing_surface.h"

namespace trajectoire {

// The user coordinates of the scene: x from 0 at the left edge to 761 at the
// right, y from 0 at the bottom to 435 at the top, in user units.
inline constexpr UserPoint kSceneUpperLeft{0, 435};
inline constexpr UserPoint kSceneLowerRight{761, 0};

// The picture at its laid-out size, in pixels, a little over one a user unit:
// what "SAVE" and the animation write, whatever size the screen shows it at.
inline constexpr int kScenePixelWidth = 757;
inline constexpr int kScenePixelHeight = 431;

}  // namespace trajectoire

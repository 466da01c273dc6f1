#pragma once

#include "animation/experiment.h"
#include "animation/sample_lists.h"
#include "drawing_surface/drawing_surface.h"

namespace trajectoire {

// Where the centres of the cart's body and of the ball are in one picture, in user units.
struct ScenePose {
  UserPoint cart;
  UserPoint ball;
};

// The first picture's: the cart at its start with the ball inside it.
inline constexpr ScenePose kStartPose{{experiment::xStart, experiment::yStart},
                                      {experiment::xStart, experiment::yLaunch}};

// Draws one complete picture of the experiment: the moving ball, the cart,
// the ground, the ball thrown from the starting point, the dotted start
// outline and the trail of samples. Keeps nothing between calls.
// `cart` is the centre of the cart's body, `ball` the centre of the ball.
// Expects solid fill and draw styles on entry and leaves them so.
void DrawScene(DrawingSurface& surface, const SampleLists& samples, UserPoint cart, UserPoint ball);

}  // namespace trajectoire

#pragma once

#include "animation/sample_lists.h"
#include "drawing_surface/drawing_surface.h"

namespace trajectoire {

// Draws one complete picture of the experiment: the moving ball, the cart,
// the ground, the ball thrown from the starting point, the dotted start
// outline and the trail of samples. Keeps nothing between calls.
// `cart` is the centre of the cart's body, `ball` the centre of the ball.
// Expects solid fill and draw styles on entry and leaves them so.
void DrawScene(DrawingSurface& surface, const SampleLists& samples, UserPoint cart, UserPoint ball);

}  // namespace trajectoire

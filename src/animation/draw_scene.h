#pragma once

#include "drawing_surface.h"
#include "sample_lists.h"

namespace trajectoire {

// Draws one complete picture of the experiment: the moving ball, the cart,
// the ground, the ball thrown from the starting point, the dotted start
// outline and the trail of samples. Keeps nothing between calls.
// Expects solid fill and draw styles on entry and leaves them so.
void DrawScene(DrawingSurface& surface, const SampleLists& samples, float xCart, float yCart, float xBall, float yBall);

}  // namespace trajectoire

#pragma once

#include "drawing_surface/drawing_surface.h"
#include "experiment/sample_lists.h"
#include "scene/scene_frame.h"

namespace trajectoire {

// Draws one complete picture of the experiment: the moving ball, the cart,
// the ground, the ball thrown from the starting point, the dotted start
// outline and the trail of samples. Keeps nothing between calls.
// `cart` is the centre of the cart's body, `ball` the centre of the ball,
// both as seen from the ground; `frame` is where the picture is seen from.
// What is fixed to the ground, the start outline, the reference ball's x and
// the ticks, is drawn where it is now; a mark, where its ball was at its
// second. Expects solid fill and draw styles on entry and leaves them so.
void DrawScene(DrawingSurface& surface, const SampleLists& samples, UserPoint cart, UserPoint ball,
               const SceneFrame& frame = SceneFrame());

// Once the ball has come down off the cart: a measure above the ground from
// the cart's nearer end to the ball, and how many units long it is, the
// question a class is asked to predict. Nothing when it came down on the cart.
void DrawWhereTheBallCameDown(DrawingSurface& surface, UserPoint cart, UserPoint ball, const SceneFrame& frame);

// Where the trail marks sample `index`: the ball and the ball thrown from the
// start, each where it was at that second in `frame`.
struct TrailMarks {
  UserPoint ball;
  UserPoint reference;
};
TrailMarks MarksOf(const SampleLists& samples, int index, const SceneFrame& frame);

}  // namespace trajectoire

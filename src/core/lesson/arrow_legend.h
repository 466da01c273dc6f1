#pragma once

#include "drawing_surface/drawing_surface.h"
#include "lesson/lesson_tools.h"

namespace trajectoire {

// Whether any tool draws arrows, and the legend with them.
bool DrawsArrows(const LessonTools& tools);

// The arrows' key, on one line at the top left of the picture, above the
// highest the balls go: a black bar as long as an arrow of the cart's 40
// units per second, labelled with that speed, then a short arrow of each
// kind switched on with its symbol: "v", "vx, vy", "Δv ×4" (Δv is drawn
// four times longer than the bar's scale). The symbols read the same in
// every language.
void DrawArrowLegend(DrawingSurface& surface, const LessonTools& tools);

}  // namespace trajectoire

#pragma once

#include "drawing_surface/drawing_surface.h"
#include "lesson/frame_of_reference.h"
#include "lesson/lesson_tools.h"
#include "scene/scene_moment.h"

namespace trajectoire {

// The colour of each kind of arrow.
inline constexpr Colour kVelocityColour = colours::DarkOrange;
inline constexpr Colour kComponentColour = colours::BluishGreen;
inline constexpr Colour kVelocityChangeColour = colours::Purple;

// The arrows the tools ask for on the picture of `moment`, seen in `frame`:
// on the ball, on the ball thrown from the start and at every mark of the
// trail, the velocity and its horizontal and vertical components; at every
// mark, the change of velocity from that second to the next, at its own
// larger scale. Each from the centre of its ball or mark.
void DrawVelocityArrows(DrawingSurface& surface, const SceneMoment& moment, const LessonTools& tools,
                        const FrameOfReference& frame);

}  // namespace trajectoire

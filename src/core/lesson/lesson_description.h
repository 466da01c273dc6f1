#pragma once

#include "experiment/throw_motion.h"
#include "lesson/frame_of_reference.h"
#include "lesson/lesson_tools.h"
#include "scene/scene_description.h"

namespace trajectoire {

// What the lesson's tools add to the description of a picture at `t`
// simulated seconds: the frame it is seen from, and while arrows show it,
// the ball's velocity there.
ToolFacts ToolFactsOf(const LessonTools& tools, const FrameOfReference& frame, double t);

// A step's positions as seen in `frame`.
ThrowStep SeenIn(const FrameOfReference& frame, const ThrowStep& seenFromGround);

}  // namespace trajectoire

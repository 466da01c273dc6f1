#pragma once

#include "drawing_surface/picture.h"
#include "lesson/lesson_tools.h"
#include "scene/scene_moment.h"

namespace trajectoire {

// The picture of `moment` with the lesson's `tools`, drawn off screen at its
// laid-out size, so that "SAVE" writes the same file at every zoom.
Picture DrawAtLaidOutSize(const SceneMoment& moment, const LessonTools& tools);

}  // namespace trajectoire

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lesson/lesson_tools.h"
#include "run/animation_recorder.h"

namespace trajectoire {

// The name the window's export writes to, in the current directory.
inline constexpr const char* kAnimationFileName = "Trajectoire-animation.gif";

// A whole run, as "RUN" plays it with the scroll bar at `stepsPerSecond`,
// played off screen with a motion, samples and surface of its own into an
// animated GIF of the picture at its laid-out size. It needs no display and
// gives the same bytes on every machine. Nothing when `progress` cancels it.
// Throws std::invalid_argument for a speed the scroll bar does not have.
std::optional<std::vector<std::uint8_t>> ExportAnimation(int stepsPerSecond, const RecordingProgress& progress);
// The same with the lesson's `tools` on the pictures. With a legend on them,
// the bytes also depend on the font the letters are drawn in.
std::optional<std::vector<std::uint8_t>> ExportAnimation(int stepsPerSecond, const LessonTools& tools,
                                                         const RecordingProgress& progress);
// The same, the run playing the experiment of `experiment`.
std::optional<std::vector<std::uint8_t>> ExportAnimation(int stepsPerSecond, const LessonTools& tools,
                                                         const ExperimentValues& experiment,
                                                         const RecordingProgress& progress);

}  // namespace trajectoire

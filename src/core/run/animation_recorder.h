#pragma once

#include <chrono>
#include <functional>

#include "drawing_surface/drawing_surface.h"
#include "experiment/experiment_values.h"
#include "scene/scene_renderer.h"

namespace trajectoire {

// How long the animation of a run holds its landed picture before it loops.
inline constexpr int kLandedPictureCentiseconds = 200;

// Takes the frames of a recorded run in order, each with how long it shows.
using FrameSink = std::function<void(const Picture& frame, int delayCentiseconds)>;
// The same, each frame with a rectangle outside which it is the frame
// handed over before it; the first frame's is the whole picture.
using ChangedFrameSink = std::function<void(const Picture& frame, int delayCentiseconds, PixelRect changed)>;
// Told at the start of every step how many steps of the run are done, out of
// how many the run has; returning false cancels the recording at once.
using RecordingProgress = std::function<bool(int stepsDone, int stepCount)>;

// Plays a whole run off screen on `surface`, through the same run loop as
// "RUN", as it would play on screen with the scroll bar at `stepsPerSecond`
// and each step shown for `stepSlot`. Hands `sink` a frame 24 times a second of
// that playback, from the run's first picture on, the picture on screen at
// that instant, and last the landed picture, held for 2 s. A frame that would
// show for less than kShortestFrameCentiseconds is left out, the one before it
// showing that much longer. Gives the surface
// the picture box's user coordinates first.
// Returns false when cancelled: the frames handed over make no whole run.
// Throws std::invalid_argument for a speed outside the scroll bar's range or
// a slot that is not positive.
bool RecordRun(DrawingSurface& surface, int stepsPerSecond, std::chrono::milliseconds stepSlot, const FrameSink& sink,
               const RecordingProgress& progress);
// The same, with the pictures drawn by `renderer`.
bool RecordRun(DrawingSurface& surface, int stepsPerSecond, std::chrono::milliseconds stepSlot, const FrameSink& sink,
               const RecordingProgress& progress, SceneRenderer& renderer);
// The same, each frame handed over with where it changed: the pictures are
// kept up to date only there, so that no frame costs a whole copy; the run
// plays `experiment`.
bool RecordRun(DrawingSurface& surface, int stepsPerSecond, std::chrono::milliseconds stepSlot,
               const ChangedFrameSink& sink, const RecordingProgress& progress, SceneRenderer& renderer,
               const ExperimentValues& experiment = {});

}  // namespace trajectoire

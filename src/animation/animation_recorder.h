#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "drawing_surface.h"

namespace trajectoire {

// The scroll bar's range: time steps per simulated second.
inline constexpr int kFewestStepsPerSecond = 10;
inline constexpr int kMostStepsPerSecond = 1000;
// How long the animation of a run holds its landed picture before it loops.
inline constexpr int kLandedPictureCentiseconds = 200;

// Takes the frames of a recorded run in order, each with how long it shows.
using FrameSink = std::function<void(const Picture& frame, int delayCentiseconds)>;
// Told at the start of every step how many steps of the run are done, out of
// how many the run has; returning false cancels the recording at once.
using RecordingProgress = std::function<bool(int stepsDone, int stepCount)>;

// Plays a whole run off screen on `surface`, through the same run loop as
// "RUN", as it would play on screen with the scroll bar at `stepsPerSecond`
// and each step shown for `stepSlot`. Hands `sink` a frame every 40 ms of
// that playback, from the run's first picture on, the picture on screen at
// that instant, and last the landed picture, held for 2 s. Gives the surface
// the picture box's user coordinates first.
// Returns false when cancelled: the frames handed over make no whole run.
// Throws std::invalid_argument for a speed outside the scroll bar's range or
// a slot that is not positive.
bool RecordRun(DrawingSurface& surface, int stepsPerSecond, std::chrono::milliseconds stepSlot, const FrameSink& sink,
               const RecordingProgress& progress);

// The recorded run as the bytes of an animated GIF that loops forever, or
// nothing when cancelled. The frames are encoded as they come, never kept.
std::optional<std::vector<std::uint8_t>> RecordRunAsGif(DrawingSurface& surface, int stepsPerSecond,
                                                        std::chrono::milliseconds stepSlot,
                                                        const RecordingProgress& progress);

}  // namespace trajectoire

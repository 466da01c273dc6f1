/*
 * Places each step's frame on the 24-per-second grid of the playback and turns two frame instants
 * into a delay in hundredths of a second.
 */
#include "run/frame_timing.h"

namespace trajectoire {

std::optional<std::chrono::milliseconds> FrameInstantDuring(int step, std::chrono::milliseconds stepSlot) {
  const std::chrono::milliseconds appears = step * stepSlot;
  // The first frame at or after the step appears: with a 100 ms slot, step 1 appears at 100 ms and
  // gets the frame at 3/24 s, 125 ms, which is before 200 ms.
  const FramePeriod frame = std::chrono::ceil<FramePeriod>(appears);
  if (frame < appears + stepSlot) return std::chrono::round<std::chrono::milliseconds>(frame);
  return std::nullopt;
}

int DelayCentiseconds(std::chrono::milliseconds from, std::chrono::milliseconds to) {
  using Centiseconds = std::chrono::duration<int, std::centi>;
  return (std::chrono::round<Centiseconds>(to) - std::chrono::round<Centiseconds>(from)).count();
}

}  // namespace trajectoire

#pragma once

#include <chrono>
#include <optional>

namespace trajectoire {

// A run is recorded as "RUN" plays it on screen, where step s appears at
// s times the step slot, with a frame taken 24 times a second, as films
// are: often enough for smooth motion, few enough to keep the file small.
using FramePeriod = std::chrono::duration<long long, std::ratio<1, 24>>;

// The instant of the first frame taken while step `step` is on screen, that
// is before the next step appears; none when no frame falls in that time.
std::optional<std::chrono::milliseconds> FrameInstantDuring(int step, std::chrono::milliseconds stepSlot);

// The shortest delay a frame may have: browsers and most viewers show a frame
// of 0 or 1 hundredth of a second for a tenth of a second instead.
inline constexpr int kShortestFrameCentiseconds = 2;

// How long a frame taken at `from` shows when the next one is taken at `to`,
// in hundredths of a second. The instants are rounded, not the difference,
// so the delays of successive frames add up to the time between the first
// and the last within one hundredth.
int DelayCentiseconds(std::chrono::milliseconds from, std::chrono::milliseconds to);

}  // namespace trajectoire

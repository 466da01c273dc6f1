#pragma once

#include <chrono>

namespace trajectoire {

// Lateness below this keeps a run's steps on their grid of slots.
inline constexpr std::chrono::milliseconds kStepJitter{2};

// When the step after one that starts at `start` is due, the one that starts
// it having been due at `due`. A step later than `jitter` is not made up
// for: the grid moves on from where it started.
template <typename TimePoint>
TimePoint NextStepDue(TimePoint due, TimePoint start, std::chrono::milliseconds slot,
                      std::chrono::milliseconds jitter = kStepJitter) {
  return (start - due < jitter ? due : start) + slot;
}

}  // namespace trajectoire

#include "run/frame_timing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trajectoire::testing {
namespace {

using std::chrono::milliseconds;

struct InstantCase {
  int slotMs;
  int step;
  std::optional<int> frameMs;
};

TEST(FrameTimingTest, TakesTheFirstFrameDueWhileAStepIsOnScreen) {
  // Frames are due at k / 24 s: 0, 41.7, 83.3, 125, ... ms.
  const InstantCase cases[] = {
      {10, 0, 0},
      {10, 1, {}},
      {10, 3, {}},
      {10, 4, 42},
      {10, 8, 83},
      {10, 12, 125},
      {10, 1666, 16667},
      {10, 1668, {}},
      {7, 5, 42},
      {7, 6, {}},
      {40, 1, 42},
      {40, 3, 125},
      {100, 1, 125},  // the frame at 167 would
                      // show the same step again
      {100, 2, 208},
  };
  for (const InstantCase& c : cases) {
    const auto instant = FrameInstantDuring(c.step, milliseconds{c.slotMs});
    const std::optional<int> frameMs = instant ? std::optional<int>(static_cast<int>(instant->count())) : std::nullopt;
    EXPECT_EQ(frameMs, c.frameMs) << "step " << c.step << " in slots of " << c.slotMs << " ms";
  }
}

struct DelayCase {
  int fromMs;
  int toMs;
  int centiseconds;
};

TEST(FrameTimingTest, DelaysRoundTheInstantsNotTheirDifference) {
  const DelayCase cases[] = {
      {0, 40, 4}, {16640, 16680, 4}, {166760, 166770, 1}, {13, 27, 2}, {0, 16680, 1668},
  };
  for (const DelayCase& c : cases) {
    EXPECT_EQ(DelayCentiseconds(milliseconds{c.fromMs}, milliseconds{c.toMs}), c.centiseconds)
        << "from " << c.fromMs << " ms to " << c.toMs << " ms";
  }
}

// With a slot of its own the frames still come 24 a second, and their
// delays add up to the time the last one is taken.
TEST(FrameTimingTest, FramesOfSevenMillisecondStepsComeTwentyFourASecond) {
  std::vector<long long> instants;
  for (int step = 0; step < 1000; ++step) {
    if (const auto instant = FrameInstantDuring(step, milliseconds{7})) instants.push_back(instant->count());
  }
  ASSERT_EQ(instants.size(), 168u) << "7 s of playback";
  int total = 0;
  for (std::size_t i = 0; i < instants.size(); ++i) {
    EXPECT_EQ(instants[i], std::llround(i * 1000.0 / 24)) << "frame " << i;
    if (i > 0) total += DelayCentiseconds(milliseconds{instants[i - 1]}, milliseconds{instants[i]});
  }
  EXPECT_EQ(total, 696) << "the last frame is taken at 6.958 s";
}

}  // namespace
}  // namespace trajectoire::testing

#include "frame_timing.h"

#include <gtest/gtest.h>

namespace trajectoire::testing {
namespace {

using std::chrono::milliseconds;

struct InstantCase {
  int slotMs;
  int step;
  std::optional<int> frameMs;
};

TEST(FrameTimingTest, TakesTheFirstFrameDueWhileAStepIsOnScreen) {
  const InstantCase cases[] = {
      {10, 0, 0},
      {10, 1, {}},
      {10, 3, {}},
      {10, 4, 40},
      {10, 1668, 16680},
      {10, 1667, {}},
      {7, 5, 40},
      {7, 6, {}},
      {7, 11, 80},
      {40, 3, 120},
      {100, 1, 120},  // the frame at 160 would show the same
                      // step again
      {100, 2, 200},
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

// With a slot that does not divide 40 ms the frames still come every 40 ms,
// and their delays add up to the time the last one is taken.
TEST(FrameTimingTest, FramesOfSevenMillisecondStepsComeEveryFortyMilliseconds) {
  std::vector<long long> instants;
  for (int step = 0; step < 1000; ++step) {
    if (const auto instant = FrameInstantDuring(step, milliseconds{7})) instants.push_back(instant->count());
  }
  ASSERT_EQ(instants.size(), 175u) << "7 s of playback";
  int total = 0;
  for (std::size_t i = 0; i < instants.size(); ++i) {
    EXPECT_EQ(instants[i], static_cast<long long>(i) * 40);
    if (i > 0) total += DelayCentiseconds(milliseconds{instants[i - 1]}, milliseconds{instants[i]});
  }
  EXPECT_EQ(total, 696);
}

}  // namespace
}  // namespace trajectoire::testing

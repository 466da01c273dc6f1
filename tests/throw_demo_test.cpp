/*
 * Drives ThrowDemo with FakeControls standing in for the window and RecordingSurface standing in
 * for the picture, and checks pictures, clock captions, samples and listener notifications. Hooks
 * on the fake act at the start of chosen steps or whenever the sample lists change. The expected
 * figures follow a throw that lands near 16.7 s: 1669 steps at 100 steps a second, with 17
 * samples, one per whole second.
 */
#include "run/throw_demo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/fake_run_controls.h"
#include "support/recording_surface.h"

namespace trajectoire::testing {
namespace {

class ThrowDemoTest : public ::testing::Test {
 protected:
  // Resets only the fake's counters and records; speed, hooks and the sample lists carry over, so
  // a test can run the demo several times and check that a new run clears the lists itself.
  void Run() {
    controls.steps = 0;
    controls.pictures = 0;
    controls.clock.clear();
    controls.descriptions.clear();
    demo.Run();
  }

  FakeControls controls;
  RecordingSurface surface;
  SampleLists samples;
  // Declared last, so the controls, surface and samples it is given are already constructed.
  ThrowDemo demo{controls, surface, samples};
};

TEST_F(ThrowDemoTest, ARunSamplesEverySecondUntilTheBallLands) {
  Run();
  // One picture per computed step; at 100 steps a second the landing is step 1669, the same count
  // the motion test finds.
  EXPECT_EQ(controls.pictures, 1669);
  EXPECT_TRUE(controls.runEnabled);
  // Seventeen whole-second captions from 0 to 16, then the landing time.
  ASSERT_EQ(controls.clock.size(), 18u);
  for (int second = 0; second <= 16; ++second) EXPECT_EQ(controls.clock[second], std::to_string(second) + " s");
  EXPECT_EQ(controls.clock.back(), "16.7 s");
  ASSERT_EQ(samples.lstX.ListCount(), 17);
  ASSERT_EQ(samples.lstY.ListCount(), 17);
  EXPECT_EQ(samples.lstX.List(0), "50");
  EXPECT_EQ(samples.lstY.List(0), "55");
  // Sixteen seconds at 40 units a second from 50 gives 690.
  EXPECT_NEAR(samples.X(16), 50 + 40 * 16, 0.05);
  // A listener is told of each sample and of the landing, not of every step:
  // x = 50 + 40 t, height = 55 + 80 t - 4.8 t^2, past the top at t = 80 / 9.6 s,
  // to within what single-precision time steps add up to.
  ASSERT_EQ(controls.descriptions.size(), 18u);
  for (int second = 0; second <= 16; ++second) {
    const auto* sample = std::get_if<SampleDescription>(&controls.descriptions[second]);
    ASSERT_NE(sample, nullptr) << "at " << second << " s";
    EXPECT_EQ(sample->second, second);
    EXPECT_NEAR(sample->x, 50 + 40 * second, 0.05) << "at " << second << " s";
    EXPECT_NEAR(sample->height, 55 + 80 * second - 4.8 * second * second, 0.05) << "at " << second << " s";
    // The height peaks at 80 / 9.6 ≈ 8.33 s, so seconds 0 to 8 are rising and 9 to 16 falling.
    EXPECT_EQ(sample->rising, second <= 8) << "at " << second << " s";
  }
  const auto* landing = std::get_if<LandingDescription>(&controls.descriptions.back());
  ASSERT_NE(landing, nullptr);
  EXPECT_NEAR(landing->time, 16.67, 0.02) << "the step's own time, a hundredth of a second long";
  EXPECT_NEAR(landing->x, 50 + 40 * landing->time, 0.05);
  EXPECT_EQ(landing->marks, 17);
  // Matches 50 + 40 × 16.68 ≈ 717.2, the cart's position on the landing step.
  EXPECT_NEAR(demo.LastDrawn().step.xCart, 717.2, 0.05) << "the landing step's cart, drawn last";
  EXPECT_NEAR(demo.LastDrawn().step.yBall, 53.9, 0.05);
}

// A data window follows the samples as the run takes them, not the clock:
// told once a sample, each time with one entry more, the second run's from its first.
TEST_F(ThrowDemoTest, TheWindowIsToldOfEachSampleAsItIsTaken) {
  std::vector<int> counts;
  // Records the list length at each notification, so the test sees both how often and when the
  // window is told.
  controls.onSamples = [&] { counts.push_back(samples.lstX.ListCount()); };
  controls.speed = 10;
  Run();
  Run();
  std::vector<int> expected;
  for (int run = 0; run < 2; ++run) {
    // Both runs count from 1 to 17, because the second starts from empty lists.
    for (int count = 1; count <= 17; ++count) expected.push_back(count);
  }
  EXPECT_EQ(counts, expected);
}

struct LandingCase {
  std::int16_t speed;
  const char* decimalSeparator;
  const char* clock;
};

// The ball is back at the cart's height at t = 16 2/3 s, which the clock
// shows to a tenth of a second whatever the step, in the user's own writing.
TEST_F(ThrowDemoTest, AtLandingTheClockShowsTheFlightTime) {
  // The landing time rounds to 16.7 at 10, 100 and 1000 steps a second; the last case swaps the
  // decimal separator.
  const LandingCase cases[] = {{10, ".", "16.7 s"}, {100, ".", "16.7 s"}, {1000, ".", "16.7 s"}, {100, ",", "16,7 s"}};
  for (const LandingCase& c : cases) {
    samples.numbers = NumberText(c.decimalSeparator);
    controls.speed = c.speed;
    Run();
    EXPECT_EQ(controls.clock.back(), c.clock) << "at " << c.speed << " steps a second";
    EXPECT_EQ(controls.clock[controls.clock.size() - 2], "16 s") << "at " << c.speed << " steps a second";
  }
}

TEST_F(ThrowDemoTest, EveryPictureSeesListsOfEqualLengthAndTheFirstAlreadyASample) {
  std::vector<int> lengths;
  controls.atStep = [&](int) {
    EXPECT_EQ(samples.lstX.ListCount(), samples.lstY.ListCount());
    lengths.push_back(samples.lstX.ListCount());
  };
  Run();
  ASSERT_GT(lengths.size(), 2u);
  // The first DoEvents comes before any sample is appended, and the second already sees the sample
  // taken at 0 s.
  EXPECT_EQ(lengths[0], 0);
  EXPECT_EQ(lengths[1], 1);
  const auto trailCircles = std::count_if(surface.calls.begin(), surface.calls.end(), [](const auto& call) {
    return call.kind == RecordingSurface::Kind::Circle && call.drawStyle == DrawStyle::Dot && call.radius == 10;
  });
  // Only calls since the last Cls are kept, so this counts the final picture: two dotted circles
  // of radius 10 for each of the 17 samples.
  EXPECT_EQ(trailCircles, 2 * 17);
}

struct StopCase {
  int step;
  int pictures;
  const char* clock;
};

TEST_F(ThrowDemoTest, StopEndsTheRunAfterTheStepItWasDeliveredIn) {
  // Stopping at step s still shows that step's picture, so s + 1 pictures; at 100 steps a second,
  // step 250 is 2.5 s, whose last whole-second caption is "2 s".
  const StopCase cases[] = {{0, 1, "0 s"}, {250, 251, "2 s"}, {1000, 1001, "10 s"}, {1668, 1669, "16.7 s"}};
  for (const StopCase& c : cases) {
    // The hook captures c by reference, so each pass of the loop stops at that case's step.
    controls.atStep = [&](int step) {
      if (step == c.step) demo.Stop();
    };
    Run();
    EXPECT_EQ(controls.pictures, c.pictures) << "stop at " << c.step;
    EXPECT_EQ(controls.clock.back(), c.clock) << "stop at " << c.step;
    EXPECT_TRUE(controls.runEnabled);
  }
}

TEST_F(ThrowDemoTest, StopWhileIdleDoesNotCutTheNextRunShort) {
  demo.Stop();
  Run();
  // A Stop before the run starts is not carried into it: the run still makes all 1669 pictures.
  EXPECT_EQ(controls.pictures, 1669);
}

TEST_F(ThrowDemoTest, MovingTheScrollBarDuringARunChangesNothingInIt) {
  controls.speed = 10;
  controls.atStep = [&](int step) {
    // The speed is raised at step 3, yet the run still makes 168 pictures, its count at 10 steps a
    // second.
    if (step == 3) controls.speed = 1000;
  };
  Run();
  EXPECT_EQ(controls.pictures, 168);
  EXPECT_EQ(samples.lstX.ListCount(), 17);
}

TEST_F(ThrowDemoTest, ANewRunStartsWithEmptyLists) {
  Run();
  int firstPictureSamples = -1;
  int drawnBeforeTheFirstStep = -1;
  int speedBeforeTheFirstStep = -1;
  controls.speed = 10;
  controls.atStep = [&](int step) {
    if (step == 0) {
      // At step 0 the new run has drawn nothing yet, so LastDrawn still holds the previous run's
      // 17 samples and its speed.
      drawnBeforeTheFirstStep = demo.LastDrawn().samples.lstX.ListCount();
      speedBeforeTheFirstStep = demo.LastDrawn().stepsPerSecond;
    }
    if (step == 1) firstPictureSamples = samples.lstX.ListCount();
  };
  Run();
  EXPECT_EQ(firstPictureSamples, 1);
  EXPECT_EQ(drawnBeforeTheFirstStep, 17) << "until the new run draws, the last picture is the old run's";
  EXPECT_EQ(speedBeforeTheFirstStep, 100) << "and it was drawn at the old run's speed";
  EXPECT_EQ(demo.LastDrawn().stepsPerSecond, 10);
  EXPECT_EQ(samples.lstX.ListCount(), 17);
}

TEST_F(ThrowDemoTest, NothingMoreIsDrawnOnceTheProgramIsEnding) {
  controls.atStep = [&](int step) {
    // From the 41st DoEvents on, the fake reports that the program is ending, so step 40 is
    // counted but never drawn.
    if (step == 40) controls.ending = true;
  };
  Run();
  EXPECT_EQ(controls.pictures, 40);
  EXPECT_EQ(controls.steps, 41);
}

}  // namespace
}  // namespace trajectoire::testing

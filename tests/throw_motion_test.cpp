/*
 * Tests ThrowMotion directly. RunToLanding steps a motion until a step reports landing, counting
 * steps and samples and keeping the last two steps. The tests check every scroll bar value from 10
 * to 1000, the exact step counts at known speeds, sampling by step count, and a time that
 * accumulates in single precision.
 */
#include "experiment/throw_motion.h"

#include <gtest/gtest.h>

#include <vector>

namespace trajectoire::testing {
namespace {

struct Landing {
  int steps = 0;  // steps computed, the landing one included
  int samples = 0;
  ThrowStep last{};
  ThrowStep beforeLast{};
};

Landing RunToLanding(std::int16_t value) {
  ThrowMotion motion(value);
  Landing landing;
  for (;;) {
    const ThrowStep step = motion.Current();
    ++landing.steps;
    landing.samples += step.isSample;
    // Shifted before last is overwritten, so it holds the step before the landing one.
    landing.beforeLast = landing.last;
    landing.last = step;
    motion.Advance();
    // Landed is tested on the step just counted, so the landing step is included in steps: 1669 at
    // 100 steps a second.
    if (ThrowMotion::Landed(step)) return landing;
  }
}

TEST(ThrowMotionTest, EveryScrollBarValueLandsWithSeventeenSamples) {
  for (std::int16_t value = 10; value <= 1000; ++value) {
    const Landing landing = RunToLanding(value);
    ASSERT_EQ(landing.samples, 17) << "at " << value;
    // Whatever the speed, the landing time stays within 0.1 s of 16.68.
    ASSERT_NEAR(landing.last.t, 16.68, 0.1) << "at " << value;
  }
}

TEST(ThrowMotionTest, LandsOnTheKnownSteps) {
  const Landing at100 = RunToLanding(100);
  EXPECT_EQ(at100.steps, 1669);
  EXPECT_NEAR(at100.last.t, 16.68, 0.005);
  EXPECT_NEAR(at100.last.yBall, 53.9, 0.05);
  EXPECT_NEAR(at100.last.xCart, 717.2, 0.05);
  EXPECT_EQ(at100.last.xBall, at100.last.xCart);

  const Landing at10 = RunToLanding(10);
  EXPECT_EQ(at10.steps, 168);
  EXPECT_NEAR(at10.last.yBall, 52.3, 0.05);
  EXPECT_NEAR(at10.beforeLast.yBall, 60.3, 0.05);

  // 16678 steps at 1000 a second is about 16.68 s, in line with the other speeds.
  EXPECT_EQ(RunToLanding(1000).steps, 16678);
}

TEST(ThrowMotionTest, StartsAtTheLaunchPointAndSamplesByStepCount) {
  ThrowMotion motion(30);
  const ThrowStep first = motion.Current();
  EXPECT_EQ(first.xCart, 50);
  EXPECT_EQ(first.yBall, 55);
  EXPECT_TRUE(first.isSample);
  EXPECT_FALSE(ThrowMotion::Landed(first));
  std::vector<int> sampleSteps;
  for (int step = 0; step <= 90; ++step) {
    // At 30 steps a second, samples fall on step counts 0, 30, 60 and 90, one per second counted
    // in steps rather than by the clock.
    if (motion.Current().isSample) sampleSteps.push_back(motion.StepCount());
    motion.Advance();
  }
  EXPECT_EQ(sampleSteps, std::vector<int>({0, 30, 60, 90}));
}

TEST(ThrowMotionTest, TimeIsARunningSingleSum) {
  // The time step is 1/70 of a second worked out in double and kept in single precision.
  const float dt = static_cast<float>(1.0 / 70);
  ThrowMotion motion(70);
  float t = 0;
  for (int step = 0; step < 500; ++step) {
    ASSERT_EQ(motion.Current().t, t);
    // Each step adds in double and rounds the sum back to float; ASSERT_EQ compares exactly, so
    // the motion must accumulate its time the same way.
    t = static_cast<float>(static_cast<double>(t) + dt);
    motion.Advance();
  }
}

}  // namespace
}  // namespace trajectoire::testing

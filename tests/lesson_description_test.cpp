// What the lesson's tools add to what a screen reader is told: the frame
// the picture is seen from, positions as seen from there, and with arrows
// the ball's velocity, 80 - 9.6 t upwards and 40 across seen from the ground.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "lesson/lesson_scene.h"
#include "run/throw_demo.h"
#include "scene/scene_description.h"
#include "support/fake_run_controls.h"
#include "support/recording_surface.h"
#include "support/run_so_far.h"

namespace trajectoire::testing {
namespace {

constexpr double kNear = 0.05;

struct SampleCase {
  LessonTools tools;
  int second;
  FrameShown frame;
  double x;  // seen from the frame
  std::optional<VelocityFact> velocity;
};

TEST(LessonDescriptionTest, ASampleNamesTheFrameItsPositionsAndWithArrowsTheVelocity) {
  // Where the cart stands seen from itself: where the ball comes back to the
  // height it left from, 80 t - 4.8 t^2 = 0.
  const double landing = 50 + 40 * (80 / 4.8);
  const SampleCase cases[] = {
      {{ViewFrame::Cart}, 8, FrameShown::Cart, landing, std::nullopt},
      {{ViewFrame::Ground, true}, 8, FrameShown::Ground, 50 + 40 * 8, VelocityFact{40, 3.2f}},
      {{ViewFrame::Cart, false, true}, 9, FrameShown::Cart, landing, VelocityFact{0, -6.4f}},
      {{ViewFrame::Ground, false, false, true}, 16, FrameShown::Ground, 50 + 40 * 16, std::nullopt},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.second) + " s");
    const RunSoFar run = RunUntil(100, c.second * 100);
    LessonScene scene(c.tools);
    const PictureDescription told = scene.DescribeSample(c.second, run.Moment());
    const auto* sample = std::get_if<SampleDescription>(&told);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->second, c.second);
    EXPECT_NEAR(sample->x, c.x, kNear);
    EXPECT_NEAR(sample->height, 55 + 80 * c.second - 4.8 * c.second * c.second, kNear);
    EXPECT_EQ(sample->rising, c.second <= 8);
    EXPECT_EQ(sample->tools.frame, c.frame);
    ASSERT_EQ(sample->tools.velocity.has_value(), c.velocity.has_value());
    if (c.velocity) {
      // At the sample's own time, a few ten-thousandths of a second off the whole second.
      EXPECT_NEAR(sample->tools.velocity->horizontal, c.velocity->horizontal, 1e-2);
      EXPECT_NEAR(sample->tools.velocity->vertical, c.velocity->vertical, 1e-2);
    }
  }
}

// With every tool off, the facts are the plain ones, the frame unnamed.
TEST(LessonDescriptionTest, WithEveryToolOffTheFactsAreThePlainOnes) {
  const RunSoFar run = RunUntil(100, 800);
  LessonScene scene;
  SceneRenderer plain;
  const PictureDescription told = scene.DescribeSample(8, run.Moment());
  const auto* lesson = std::get_if<SampleDescription>(&told);
  ASSERT_NE(lesson, nullptr);
  EXPECT_EQ(lesson->tools.frame, FrameShown::Unnamed);
  EXPECT_FALSE(lesson->tools.velocity.has_value());
  EXPECT_EQ(lesson->x, std::get<SampleDescription>(plain.DescribeSample(8, run.Moment())).x);
  EXPECT_EQ(std::get<StartDescription>(scene.DescribeStart(run.Moment())).tools.frame, FrameShown::Unnamed);
}

// The same run told again as the tools change: before it starts, held, and landed.
TEST(LessonDescriptionTest, ToldAgainAsTheToolsChangeAtEveryStageOfARun) {
  FakeControls controls;
  RecordingSurface surface;
  SampleLists samples;
  LessonScene scene;
  ThrowDemo demo(controls, surface, samples, scene);

  scene.SetTools({ViewFrame::Cart});
  demo.DescribeAgain();
  ASSERT_TRUE(std::holds_alternative<StartDescription>(controls.descriptions.back()));
  EXPECT_EQ(std::get<StartDescription>(controls.descriptions.back()).tools.frame, FrameShown::Cart);

  controls.atStep = [&](int step) {
    if (step == 837) demo.Pause();
  };
  // The checks stand apart so that a failed assertion still lets the run go
  // on: left held, it would wait for ever.
  const auto expectHeldToldWithArrows = [&] {
    const auto* held = std::get_if<PauseDescription>(&controls.descriptions.back());
    ASSERT_NE(held, nullptr) << "the held run is not told as held";
    EXPECT_NEAR(held->time, 8.36, 1e-3);
    EXPECT_EQ(held->tools.frame, FrameShown::Cart);
    ASSERT_TRUE(held->tools.velocity.has_value()) << "the velocity is not told with the arrows on";
    EXPECT_NEAR(held->tools.velocity->vertical, 80 - 9.6 * 8.36, 1e-3);
  };
  controls.whilePaused = [&] {
    scene.SetTools({ViewFrame::Cart, false, true});
    demo.DescribeAgain();
    expectHeldToldWithArrows();
    demo.Resume();
  };
  demo.Run();
  const auto* landed = std::get_if<LandingDescription>(&controls.descriptions.back());
  ASSERT_NE(landed, nullptr);
  EXPECT_EQ(landed->tools.frame, FrameShown::Cart);
  EXPECT_NEAR(landed->tools.velocity->horizontal, 0, 1e-6);

  scene.SetTools({ViewFrame::Ground, true});
  demo.DescribeAgain();
  landed = std::get_if<LandingDescription>(&controls.descriptions.back());
  ASSERT_NE(landed, nullptr);
  EXPECT_EQ(landed->tools.frame, FrameShown::Ground);
  EXPECT_NEAR(landed->tools.velocity->horizontal, 40, 1e-6);
  EXPECT_NEAR(landed->tools.velocity->vertical, 80 - 9.6 * landed->time, 1e-3);

  scene.SetTools({});
  demo.DescribeAgain();
  landed = std::get_if<LandingDescription>(&controls.descriptions.back());
  ASSERT_NE(landed, nullptr);
  EXPECT_EQ(landed->tools.frame, FrameShown::Unnamed);
  EXPECT_EQ(landed->marks, 17);
}

}  // namespace
}  // namespace trajectoire::testing

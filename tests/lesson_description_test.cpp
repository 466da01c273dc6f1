// What a screen reader hears with the lesson's tools: the frame the picture
// is seen from, positions as seen from there, and with arrows on the ball's
// velocity, 80 - 9.6 t upwards and 40 across seen from the ground.

#include <gtest/gtest.h>

#include <string>

#include "animation/scene_description.h"
#include "animation/throw_demo.h"
#include "lesson/lesson_scene.h"
#include "support/fake_run_controls.h"
#include "support/recording_surface.h"
#include "support/run_so_far.h"

namespace trajectoire::testing {
namespace {

const std::string kSameHeight = "right above the cart; the ball thrown from the start is at the same height.";

struct SampleCase {
  LessonTools tools;
  int second;
  std::string told;
};

TEST(LessonDescriptionTest, ASampleNamesTheFrameAndWithArrowsTheVelocity) {
  const SampleCase cases[] = {
      {{ViewFrame::Cart}, 8, "8 s, seen from the cart: the ball is at x 717, height 388, rising, " + kSameHeight},
      {{ViewFrame::Ground, true},
       8,
       "8 s, seen from the ground: the ball is at x 370, height 388, rising, " + kSameHeight +
           " The ball's velocity, in units per second: 40.0 to the right, 3.2 upwards."},
      {{ViewFrame::Cart, false, true},
       9,
       "9 s, seen from the cart: the ball is at x 717, height 386, falling, " + kSameHeight +
           " The ball's velocity, in units per second: 0.0 across, 6.4 downwards."},
      {{ViewFrame::Ground, false, false, true},
       16,
       "16 s, seen from the ground: the ball is at x 690, height 106, falling, " + kSameHeight},
  };
  for (const SampleCase& c : cases) {
    const RunSoFar run = RunUntil(100, c.second * 100);
    LessonScene scene(c.tools);
    EXPECT_EQ(scene.DescribeSample(c.second, run.Moment()), c.told);
  }
}

TEST(LessonDescriptionTest, WithEveryToolOffTheWordsAreThePlainOnes) {
  const RunSoFar run = RunUntil(100, 800);
  LessonScene scene;
  EXPECT_EQ(scene.DescribeSample(8, run.Moment()), DescribeSample(8, run.step, run.samples.numbers));
  EXPECT_EQ(scene.DescribeStart(run.Moment()), DescribeStart());
}

// The same run told again as the tools change: before it starts, held, and landed.
TEST(LessonDescriptionTest, ToldAgainAsTheToolsChangeAtEveryStageOfARun) {
  FakeControls controls;
  RecordingSurface surface;
  SampleLists samples;
  LessonScene scene;
  ThrowDemo demo(controls, surface, samples, scene);

  scene.SetTools({ViewFrame::Cart});
  demo.TellAgain();
  EXPECT_EQ(controls.descriptions.back(),
            "The cart at rest at its start, seen from the cart, with the ball inside it; no position marked yet.");

  controls.atStep = [&](int step) {
    if (step == 837) demo.Pause();
  };
  controls.whilePaused = [&] {
    scene.SetTools({ViewFrame::Cart, false, true});
    demo.TellAgain();
    EXPECT_EQ(controls.descriptions.back(),
              "Paused at 8.36 s, seen from the cart: the ball is at x 717, height 388, falling, " + kSameHeight +
                  " The ball's velocity, in units per second: 0.0 across, 0.3 downwards.");
    demo.Resume();
  };
  demo.Run();
  EXPECT_EQ(controls.descriptions.back(),
            "16.7 s, seen from the cart: the ball has landed back on the cart at x 717; 17 positions are marked, one "
            "a second. The ball's velocity, in units per second: 0.0 across, 80.1 downwards.");

  scene.SetTools({ViewFrame::Ground, true});
  demo.TellAgain();
  EXPECT_EQ(controls.descriptions.back(),
            "16.7 s, seen from the ground: the ball has landed back on the cart at x 717; 17 positions are marked, "
            "one a second. The ball's velocity, in units per second: 40.0 to the right, 80.1 downwards.");
  scene.SetTools({});
  demo.TellAgain();
  EXPECT_EQ(controls.descriptions.back(),
            "16.7 s: the ball has landed back on the cart at x 717; 17 positions are marked, one a second.");
}

}  // namespace
}  // namespace trajectoire::testing

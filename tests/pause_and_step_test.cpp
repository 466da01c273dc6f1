// A run paused, stepped and resumed goes through the very steps of a run
// never paused, and answers while it is held.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "run/throw_demo.h"
#include "support/fake_run_controls.h"
#include "support/recording_surface.h"

namespace trajectoire::testing {
namespace {

// Draws the plain scene and keeps the step of every picture, in order.
class StepLog final : public SceneRenderer {
 public:
  void Draw(DrawingSurface& surface, const SceneMoment& moment) override {
    drawn.push_back(moment.step);
    SceneRenderer::Draw(surface, moment);
  }
  std::vector<ThrowStep> drawn;
};

// One run from the start, at `speed` time steps a second.
struct RunRecord {
  explicit RunRecord(std::int16_t speed) { controls.speed = speed; }

  FakeControls controls;
  RecordingSurface surface;
  SampleLists samples;
  StepLog log;
  ThrowDemo demo{controls, surface, samples, log};
};

void ExpectSameSteps(const std::vector<ThrowStep>& expected, const std::vector<ThrowStep>& actual) {
  ASSERT_EQ(actual.size(), expected.size()) << "pictures drawn";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ThrowStep& e = expected[i];
    const ThrowStep& a = actual[i];
    ASSERT_TRUE(a.t == e.t && a.xCart == e.xCart && a.xBall == e.xBall && a.yBall == e.yBall)
        << "picture " << i << " shows t = " << a.t << ", ball at (" << a.xBall << ", " << a.yBall
        << "); never paused it shows t = " << e.t << ", ball at (" << e.xBall << ", " << e.yBall << ")";
  }
}

TEST(PauseAndStepTest, PausedSteppedAndResumedAtRandomLandsOnTheNeverPausedPicture) {
  const unsigned seed = 20261213;
  for (const std::int16_t speed : {10, 100, 1000}) {
    SCOPED_TRACE("speed " + std::to_string(speed) + ", seed " + std::to_string(seed));
    RunRecord plain(speed);
    plain.demo.Run();

    RunRecord held(speed);
    std::mt19937 random(seed + speed);
    std::uniform_int_distribution<int> percent(0, 99);
    int pauses = 0;
    held.controls.atStep = [&](int) {
      if (percent(random) < 2) {
        held.demo.Pause();
        ++pauses;
      }
    };
    // What a person does while the run is held, one thing each time the window wakes up.
    held.controls.whilePaused = [&] {
      const int choice = percent(random);
      if (choice < 40) {
        held.demo.StepOnce();
      } else if (choice < 50) {
        held.demo.StepOneSecond();
      } else if (choice < 80) {
        held.demo.Resume();
      }  // otherwise an event that is no command: the run waits on
    };
    held.demo.Run();

    EXPECT_GT(pauses, 0);
    EXPECT_GT(held.controls.waits, pauses) << "the held run waited for events";
    ExpectSameSteps(plain.log.drawn, held.log.drawn);
    EXPECT_TRUE(held.surface.calls == plain.surface.calls) << "the landed picture differs";
    EXPECT_EQ(held.controls.clock.back(), plain.controls.clock.back());
    EXPECT_EQ(held.samples.lstY.ListCount(), 17);
    for (int i = 0; i < held.samples.lstY.ListCount(); ++i) {
      EXPECT_EQ(held.samples.lstX.List(i), plain.samples.lstX.List(i)) << "sample " << i;
      EXPECT_EQ(held.samples.lstY.List(i), plain.samples.lstY.List(i)) << "sample " << i;
    }
    EXPECT_FALSE(held.demo.Paused()) << "a landed run is no longer paused";
  }
}

struct HoldCase {
  std::int16_t speed;
  int pauseAt;  // the step whose start delivers the pause: the picture shows the step before it
  const char* clock;
};

// The clock tells the time of the picture held, as finely as the run's steps
// tell times apart; a step draws one picture and a second as many as it has steps.
TEST(PauseAndStepTest, AHeldRunDrawsOnlyTheStepsAskedForAndTellsWhereItStands) {
  const HoldCase cases[] = {{10, 84, "8.3 s"}, {100, 837, "8.36 s"}, {1000, 8371, "8.370 s"}};
  for (const HoldCase& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed));
    RunRecord run(c.speed);
    std::vector<int> picturesAtEachWait;
    std::vector<std::string> clockAtEachWait;
    run.controls.atStep = [&](int step) {
      if (step == c.pauseAt) run.demo.Pause();
    };
    run.controls.whilePaused = [&] {
      picturesAtEachWait.push_back(run.controls.pictures);
      clockAtEachWait.push_back(run.controls.clock.back());
      switch (picturesAtEachWait.size()) {
        case 1: {
          const auto* held = std::get_if<PauseDescription>(&run.controls.descriptions.back());
          ASSERT_NE(held, nullptr) << "the description tells of the pause";
          EXPECT_NEAR(held->time, (c.pauseAt - 1.0) / c.speed, 1e-3);
          EXPECT_EQ(held->decimals + 4, static_cast<int>(std::string(c.clock).size())) << "as finely as the clock";
          return;  // an event that is no command
        }
        case 2:
          run.demo.StepOnce();
          return;
        case 3:
          run.demo.StepOneSecond();
          return;
        default:
          run.demo.Resume();
      }
    };
    run.demo.Run();

    ASSERT_EQ(picturesAtEachWait.size(), 4u);
    EXPECT_EQ(picturesAtEachWait[0], c.pauseAt) << "pictures drawn when the pause came";
    EXPECT_EQ(picturesAtEachWait[1], c.pauseAt) << "a wait draws nothing";
    EXPECT_EQ(picturesAtEachWait[2], c.pauseAt + 1) << "one time step";
    EXPECT_EQ(picturesAtEachWait[3], c.pauseAt + 1 + c.speed) << "one simulated second";
    EXPECT_EQ(clockAtEachWait[0], c.clock);
    EXPECT_EQ(run.controls.clock.back(), "16.7 s");
    EXPECT_EQ(run.controls.pictures, static_cast<int>(run.log.drawn.size()));
  }
}

// A step asked for and a resume that reach the run in the same wake: the
// resume wins, and nothing is left over for the next pause to take at once.
TEST(PauseAndStepTest, AResumeDropsTheStepsAskedForInTheSameWake) {
  RunRecord run(100);
  std::vector<int> picturesAtEachPause;
  run.controls.atStep = [&](int step) {
    if (step != 300 && step != 600) return;
    picturesAtEachPause.push_back(run.controls.pictures);
    run.demo.Pause();
  };
  std::vector<int> picturesAtEachWait;
  run.controls.whilePaused = [&] {
    picturesAtEachWait.push_back(run.controls.pictures);
    if (picturesAtEachWait.size() == 1) run.demo.StepOneSecond();  // Shift+S, then P in the same wake
    run.demo.Resume();
  };
  run.demo.Run();
  ASSERT_EQ(picturesAtEachPause.size(), 2u);
  ASSERT_EQ(picturesAtEachWait.size(), 2u);
  EXPECT_EQ(picturesAtEachWait[0], picturesAtEachPause[0]);
  EXPECT_EQ(picturesAtEachWait[1], picturesAtEachPause[1])
      << "the second pause did not hold where it came: it took " << picturesAtEachWait[1] - picturesAtEachPause[1]
      << " steps more first";
  RunRecord plain(100);
  plain.demo.Run();
  EXPECT_EQ(run.controls.pictures, plain.controls.pictures) << "pictures drawn, against a run never paused";
}

TEST(PauseAndStepTest, StopEndsAHeldRunWhereItStands) {
  RunRecord run(100);
  run.controls.atStep = [&](int step) {
    if (step == 850) run.demo.Pause();
  };
  run.controls.whilePaused = [&] { run.demo.Stop(); };
  run.demo.Run();
  EXPECT_EQ(run.controls.pictures, 850);
  EXPECT_EQ(run.controls.clock.back(), "8 s") << "the clock is back to whole seconds";
  const auto* told = std::get_if<SampleDescription>(&run.controls.descriptions.back());
  ASSERT_NE(told, nullptr) << "the description is back to the last sample";
  EXPECT_EQ(told->second, 8);
  EXPECT_TRUE(run.controls.runEnabled);
  EXPECT_FALSE(run.demo.Running());
  EXPECT_FALSE(run.demo.Paused());
}

TEST(PauseAndStepTest, NothingMoreIsDrawnWhenTheProgramEndsDuringAPause) {
  RunRecord run(100);
  run.controls.atStep = [&](int step) {
    if (step == 300) run.demo.Pause();
  };
  run.controls.whilePaused = [&] { run.controls.ending = true; };
  run.demo.Run();
  EXPECT_EQ(run.controls.pictures, 300);
  EXPECT_EQ(run.controls.waits, 1);
}

TEST(PauseAndStepTest, OutsideARunPauseAndStepDoNothing) {
  RunRecord run(10);
  run.demo.Pause();
  run.demo.StepOnce();
  run.demo.StepOneSecond();
  EXPECT_FALSE(run.demo.Paused());
  run.demo.Run();
  EXPECT_EQ(run.controls.pictures, 168);
  EXPECT_EQ(run.controls.waits, 0);
  run.controls.atStep = [&](int step) {
    if (step == 20) run.demo.StepOneSecond();  // not paused: no step is taken out of turn
  };
  run.demo.Run();
  EXPECT_EQ(run.controls.pictures, 2 * 168);
  EXPECT_EQ(run.controls.waits, 0);
}

}  // namespace
}  // namespace trajectoire::testing

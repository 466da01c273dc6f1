#pragma once

#include <cstdint>

#include "drawing_surface/drawing_surface.h"
#include "experiment/sample_lists.h"
#include "run/run_controls.h"
#include "scene/scene_moment.h"
#include "scene/scene_renderer.h"

namespace trajectoire {

// The "RUN" and "STOP" commands: a run steps the throw from the start until
// the ball is back at the cart's height or a stop is requested, sampling it
// once per simulated second and redrawing the whole scene at every step.
// A run can be paused, and stepped while paused, a time step or a simulated
// second at a time: it goes through the very same steps as a run never paused.
class ThrowDemo {
 public:
  // The pictures are drawn and told by `renderer`, the plain throw unless told otherwise.
  ThrowDemo(RunControls& controls, DrawingSurface& surface, SampleLists& samples);
  ThrowDemo(RunControls& controls, DrawingSurface& surface, SampleLists& samples, SceneRenderer& renderer);

  // Plays a whole run; returns when it has landed or stopped.
  void Run();
  // Ends the run in progress after its current step; a paused run ends where it stands.
  void Stop() { stopRequested_ = true; }

  bool Running() const { return running_; }
  bool Paused() const { return paused_; }
  // During a run: holds it before its next step, and lets it go on at its pace.
  void Pause();
  void Resume();
  // While paused: the run takes its next time step, or a simulated second of them, and holds again.
  void StepOnce();
  void StepOneSecond();

  // The experiment the next run plays; the run in progress keeps its own.
  void SetExperiment(const ExperimentValues& values) { nextExperiment_ = values; }
  const ExperimentValues& NextExperiment() const { return nextExperiment_; }

  // Tells what the picture shows again, as the renderer now tells it.
  void DescribeAgain();

  // What the picture drawn last was drawn from, so that it can be drawn
  // again, at another size or for a file: the lists are emptied when a run
  // starts, before its first picture replaces the last one of the run before.
  SceneMoment LastDrawn() const {
    return {drawnThisRun_ ? samples_ : samplesOfLastRun_, lastStep_, lastStepsPerSecond_, lastExperiment_};
  }

 private:
  // What the description of the picture last told.
  enum class Described { Start, Sample, Landing, Pause };
  struct Sample {
    int second;
    ThrowStep step;
  };

  void Animate();
  bool AwaitStep();
  bool HoldWhilePaused();
  void Describe(Described what);
  void ShowSecondsOnClock();

  RunControls& controls_;
  DrawingSurface& surface_;
  SampleLists& samples_;
  SceneRenderer& renderer_;
  bool stopRequested_ = false;
  bool running_ = false;
  bool paused_ = false;
  int stepsToTake_ = 0;  // while paused
  std::int16_t runStepsPerSecond_ = experiment::stepsPerSecondAtStart;
  SampleLists samplesOfLastRun_;
  bool drawnThisRun_ = false;
  // The step drawn last, and its run's time steps per simulated second.
  ThrowStep lastStep_ = kStartStep;
  std::int16_t lastStepsPerSecond_ = experiment::stepsPerSecondAtStart;
  ExperimentValues lastExperiment_;
  ExperimentValues nextExperiment_;
  Sample lastSample_{0, kStartStep};
  Described described_ = Described::Start;
};

}  // namespace trajectoire

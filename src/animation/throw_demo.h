#pragma once

#include "animation/draw_scene.h"
#include "animation/run_controls.h"
#include "animation/sample_lists.h"
#include "drawing_surface/drawing_surface.h"

namespace trajectoire {

// The "RUN" and "STOP" commands: a run steps the throw from the start until
// the ball is back at the cart's height or a stop is requested, sampling it
// once per simulated second and redrawing the whole scene at every step.
class ThrowDemo {
 public:
  ThrowDemo(RunControls& controls, DrawingSurface& surface, SampleLists& samples);

  // Plays a whole run; returns when it has landed or stopped.
  void Run();
  // Ends the run in progress after its current step.
  void Stop() { stopRequested_ = true; }
  // What the picture drawn last was drawn from, so that it can be drawn
  // again, at another size or for a file: the lists are emptied when a run
  // starts, before its first picture replaces the last one of the run before.
  struct Drawn {
    const SampleLists& samples;
    ScenePose pose;
  };
  Drawn LastDrawn() const { return {drawnThisRun_ ? samples_ : samplesOfLastRun_, lastPose_}; }

 private:
  void Animate();

  RunControls& controls_;
  DrawingSurface& surface_;
  SampleLists& samples_;
  bool stopRequested_ = false;
  SampleLists samplesOfLastRun_;
  bool drawnThisRun_ = false;
  ScenePose lastPose_ = kStartPose;
};

}  // namespace trajectoire

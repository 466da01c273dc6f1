#pragma once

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

 private:
  void Animate();

  RunControls& controls_;
  DrawingSurface& surface_;
  SampleLists& samples_;
  bool stopRequested_ = false;
};

}  // namespace trajectoire

#pragma once

#include "drawing_surface.h"
#include "run_controls.h"
#include "sample_lists.h"

namespace trajectoire {

// The "RUN" and "STOP" commands: a run steps the throw from the start until
// the ball is back at the cart's height or "STOP" is clicked, sampling it
// once per simulated second and redrawing the whole scene at every step.
class ThrowDemo {
 public:
  ThrowDemo(RunControls& controls, DrawingSurface& surface, SampleLists& samples);

  void cmdRun_Click();
  void cmdStop_Click() { StopFlag = true; }

 private:
  void Animate();

  RunControls& controls_;
  DrawingSurface& surface_;
  SampleLists& samples_;
  bool StopFlag = false;
};

}  // namespace trajectoire

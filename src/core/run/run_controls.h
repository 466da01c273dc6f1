#pragma once

#include <cstdint>
#include <string>

#include "scene/scene_description.h"

namespace trajectoire {

// What a run needs from the window around it.
class RunControls {
 public:
  virtual ~RunControls() = default;

  // Time steps per simulated second, as the slow-motion scroll bar stands.
  virtual std::int16_t SpeedValue() const = 0;
  virtual void SetRunEnabled(bool enabled) = 0;
  virtual void ShowClock(const std::string& caption) = 0;
  // The run has taken a sample: the Sample lists have a new entry, or were emptied and have their first.
  virtual void SamplesChanged() {}
  // Tells what the picture now shows, for those who listen rather than look.
  virtual void DescribePicture(const PictureDescription& description) = 0;
  // The picture on the surface has changed and is to be shown.
  virtual void ShowPicture() = 0;
  // Whether the picture of the next step is ever seen. A recording sees only
  // the steps that become frames; the others need not be drawn.
  virtual bool NextPictureSeen() const { return true; }
  // Delivers the pending clicks and repaints. Returns false once the
  // program is ending, after which the run must do nothing more.
  virtual bool DoEvents() = 0;
  // For a paused run: delivers events as they come, asleep until there are
  // some, and starts the steps' pace over from the next DoEvents. Returns
  // false once the program is ending. Without a better way, at the pace.
  virtual bool WaitForEvents() { return DoEvents(); }
};

}  // namespace trajectoire

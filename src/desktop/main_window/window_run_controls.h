#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>

#include "experiment/sample_lists.h"
#include "main_window/step_pacer.h"
#include "run/run_controls.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

namespace trajectoire {

class PictureBox;

// What a run asks of the window, lent by its controls: the scroll bar's
// value, "RUN" enabled or not (with the keyboard focus it hands on and
// back), the clock, the picture box and the delivery of events at the pace
// of the steps.
class WindowRunControls final : public RunControls {
 public:
  struct Controls {
    QPushButton* run;
    QScrollBar* speed;
    QLabel* clock;
    PictureBox* picture;
  };

  WindowRunControls(std::chrono::milliseconds stepSlot, const SampleLists& samples);

  // The controls, once the window has made them; a run starts only after.
  void Attach(Controls controls) { controls_ = controls; }
  // Called as a run starts (true) and ends (false).
  std::function<void(bool running)> onRunning;
  // Called when the run has taken a sample or started afresh.
  std::function<void()> onSamples;

  // Makes the next step due at once, as a run starts.
  void RestartPace() { pacer_.Restart(); }
  // From now on a run in progress does nothing more: the program is ending.
  void End() { ending_ = true; }

  std::int16_t SpeedValue() const override;
  void SetRunEnabled(bool enabled) override;
  void ShowClock(const std::string& caption) override;
  void SamplesChanged() override;
  void DescribePicture(const PictureDescription& description) override;
  void ShowPicture() override;
  bool DoEvents() override;
  bool WaitForEvents() override;

 private:
  const SampleLists& samples_;
  StepPacer pacer_;
  Controls controls_{};
  bool ending_ = false;
  // Where the focus went when a run disabled "RUN" while it had the focus.
  bool runHadFocus_ = false;
  QPointer<QWidget> focusLeftRunFor_;
};

}  // namespace trajectoire

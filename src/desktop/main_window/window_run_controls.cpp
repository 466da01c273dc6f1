#include "main_window/window_run_controls.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "language/picture_wording.h"
#include "qt_surface/picture_box.h"

namespace trajectoire {

WindowRunControls::WindowRunControls(std::chrono::milliseconds stepSlot, const SampleLists& samples)
    : samples_(samples), pacer_(stepSlot) {}

std::int16_t WindowRunControls::SpeedValue() const { return static_cast<std::int16_t>(controls_.speed->value()); }

// Disabled, "RUN" hands the keyboard focus on to the next control, "STOP".
// A run started from the keyboard gives it back when it ends, unless the
// user moved it meanwhile: Return then starts the next run, where it would
// otherwise land on whatever follows "STOP".
void WindowRunControls::SetRunEnabled(bool enabled) {
  if (onRunning) onRunning(!enabled);
  QPushButton* run = controls_.run;
  if (!enabled) {
    runHadFocus_ = run->window()->focusWidget() == run;
    run->setEnabled(false);
    focusLeftRunFor_ = run->window()->focusWidget();
    return;
  }
  run->setEnabled(true);
  if (runHadFocus_ && run->window()->focusWidget() == focusLeftRunFor_.data()) run->setFocus(Qt::OtherFocusReason);
  runHadFocus_ = false;
}

// The clock grows to the right from its left edge as its text gets longer.
void WindowRunControls::ShowClock(const std::string& caption) {
  QLabel* clock = controls_.clock;
  // From the first run on, its text names it.
  if (!clock->accessibleName().isEmpty()) clock->setAccessibleName(QString());
  clock->setText(QString::fromStdString(caption));
  clock->adjustSize();
}

void WindowRunControls::SamplesChanged() {
  if (onSamples) onSamples();
}

void WindowRunControls::DescribePicture(const PictureDescription& description) {
  controls_.picture->setAccessibleDescription(WordDescription(description, samples_.numbers));
}

void WindowRunControls::ShowPicture() { controls_.picture->ShowImage(); }

bool WindowRunControls::DoEvents() {
  pacer_.DeliverEventsUntilDue();
  return !ending_;
}

bool WindowRunControls::WaitForEvents() {
  pacer_.WaitForEvents();
  return !ending_;
}

}  // namespace trajectoire

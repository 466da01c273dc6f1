#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "run/run_controls.h"

namespace trajectoire::testing {

// Stands in for the window: counts the steps and lets a test act at the
// start of a chosen step, where the window would deliver clicks, and while
// a run is paused, where it would wait for them.
class FakeControls final : public RunControls {
 public:
  std::int16_t SpeedValue() const override { return speed; }
  void SetRunEnabled(bool enabled) override { runEnabled = enabled; }
  void ShowClock(const std::string& caption) override { clock.push_back(caption); }
  void SamplesChanged() override {
    if (onSamples) onSamples();
  }
  void DescribePicture(const PictureDescription& description) override { descriptions.push_back(description); }
  void ShowPicture() override { ++pictures; }
  bool DoEvents() override {
    EXPECT_FALSE(runEnabled) << "RUN is enabled during a run";
    if (atStep) atStep(steps);
    ++steps;
    return !ending;
  }
  // A paused run that nobody steps or resumes would wait for ever: the test fails instead.
  bool WaitForEvents() override {
    ++waits;
    if (!whilePaused) {
      ADD_FAILURE() << "a paused run waits and nothing resumes it";
      return false;
    }
    whilePaused();
    return !ending;
  }

  std::int16_t speed = 100;
  bool runEnabled = true;
  bool ending = false;
  std::vector<std::string> clock;
  std::vector<PictureDescription> descriptions;
  int pictures = 0;
  int steps = 0;
  int waits = 0;
  std::function<void(int step)> atStep;
  std::function<void()> whilePaused;
  std::function<void()> onSamples;
};

}  // namespace trajectoire::testing

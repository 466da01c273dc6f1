#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/virtual_display.h"

namespace trajectoire::e2e {

// Long enough for a loaded machine; a run at the default speed (16.7 s) does not fit in it.
inline constexpr std::chrono::seconds kWaitLimit{10};

// Polls `done` until it holds; throws when it does not within `limit` or
// when `program` has ended meanwhile.
void WaitWhileRunning(ChildProcess& program, const std::string& what, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = kWaitLimit);

// The real program in a working directory of its own, on a display of its
// own; whatever happens, the fixture ends them in turn.
class ProgramOnScreen : public ::testing::Test {
 protected:
  // Starts a display of `screen` pixels, then the program on it with
  // `extra` added to its environment, in place of what this process has
  // of the same names, and waits for its window.
  void Start(QSize screen, const Environment& extra = {});

  // Polls `done` until it holds; throws, and so fails the test, when it
  // does not within `limit` or when the program has ended meanwhile.
  void WaitFor(const std::string& what, const std::function<bool()>& done,
               std::chrono::milliseconds limit = kWaitLimit);
  // A part of the screen once two looks 250 ms apart agree; a run changes
  // the picture many times in that while.
  Picture Still(QRect area);
  // The window of the program that has come up beside those already `known`.
  WindowId NewWindow(const std::string& what, const std::vector<WindowId>& known);
  // Presses keys as xdotool names them ("Home", "ctrl+s") in the program's window.
  void Press(const std::string& keys, int times = 1);
  // Waits for the program to end, and checks that it ended well.
  void ExpectExitWithStatusZero(std::chrono::milliseconds limit = kWaitLimit);

  std::filesystem::path SavedPath() const;

  QTemporaryDir workDir;
  std::unique_ptr<VirtualDisplay> display;
  std::unique_ptr<ChildProcess> program;
  WindowId window = 0;
};

}  // namespace trajectoire::e2e

/*
 * Starts the program on its own virtual display and gives tests ways to wait on it. Start must
 * come first: it sets the display, the child process and the main window that every other member
 * uses. Every wait goes through WaitWhileRunning, which polls a condition every 20 ms and throws
 * if the program ends or the limit passes, so a crash surfaces as an error naming what was awaited
 * instead of a hang.
 */
#include "e2e/program_on_screen.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

#include "e2e/picture_search.h"

namespace trajectoire::e2e {

using namespace std::chrono_literals;

void ProgramOnScreen::Start(QSize screen, const Environment& extra) {
  ASSERT_TRUE(workDir.isValid());
  display = std::make_unique<VirtualDisplay>(screen);
  // What `extra` sets replaces what this process has.
  Environment environment;
  for (const std::string& entry : display->ClientEnvironment()) {
    // The name keeps its '=', so "DISPLAY=:5" is dropped only when `extra` sets "DISPLAY=...". An
    // entry with no '=' gives an empty name, which every entry of `extra` starts with, so it is
    // dropped whenever `extra` is non-empty.
    const std::string name = entry.substr(0, entry.find('=') + 1);
    const bool replaced =
        std::any_of(extra.begin(), extra.end(), [&](const std::string& set) { return set.starts_with(name); });
    if (!replaced) environment.push_back(entry);
  }
  environment.insert(environment.end(), extra.begin(), extra.end());
  program = std::make_unique<ChildProcess>(
      trajectoire::e2e::Launch{{TRAJECTOIRE_PROGRAM}, environment, workDir.path().toStdString()});
  std::vector<WindowId> shown;
  WaitFor("the window", [&] {
    shown = display->VisibleWindowsOf(program->pid());
    return !shown.empty();
  });
  // The main window is the first one the display lists for the program.
  window = shown.front();
}

void WaitWhileRunning(ChildProcess& program, const std::string& what, const std::function<bool()>& done,
                      std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tried first, so one already met returns even if the program has ended.
  while (!done()) {
    if (!program.Running()) {
      throw std::runtime_error("trajectoire ended (status " + std::to_string(*program.WaitForExit(0ms)) +
                               ") while waiting for " + what);
    }
    if (std::chrono::steady_clock::now() > deadline) {
      // The limit is reported in whole seconds, truncated: 1500 ms reads "1 s".
      throw std::runtime_error("gave up waiting for " + what + " after " +
                               std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count()) + " s");
    }
    std::this_thread::sleep_for(20ms);
  }
}

void ProgramOnScreen::WaitFor(const std::string& what, const std::function<bool()>& done,
                              std::chrono::milliseconds limit) {
  WaitWhileRunning(*program, what, done, limit);
}

WindowId ProgramOnScreen::NewWindow(const std::string& what, const std::vector<WindowId>& known) {
  WindowId found = 0;
  WaitFor(what, [&] {
    for (const WindowId shown : display->VisibleWindowsOf(program->pid())) {
      // Keeps the last unknown window in the display's order; waiting ends as soon as any window
      // outside `known` is visible.
      if (std::find(known.begin(), known.end(), shown) == known.end()) found = shown;
    }
    return found != 0;
  });
  return found;
}

Picture ProgramOnScreen::Still(QRect area) {
  const auto look = [&] {
    const Picture screen = display->Screenshot();
    return area.isNull() ? screen : Crop(screen, area);
  };
  Picture before = look();
  Picture now;
  WaitFor("the screen to stand still", [&] {
    std::this_thread::sleep_for(250ms);
    now = look();
    // std::exchange hands back the previous look and stores the new one, so this holds once two
    // looks 250 ms apart match; a null `area` compares the whole screen.
    return std::exchange(before, now) == now;
  });
  return now;
}

void ProgramOnScreen::Press(const std::string& keys, int times) {
  for (int i = 0; i < times; ++i) display->PressKey(window, keys);
}

void ProgramOnScreen::ExpectExitWithStatusZero(std::chrono::milliseconds limit) {
  const std::optional<int> status = program->WaitForExit(limit);
  ASSERT_TRUE(status.has_value()) << "the program did not end";
  EXPECT_EQ(*status, 0);
}

std::filesystem::path ProgramOnScreen::SavedPath() const {
  return std::filesystem::path(workDir.path().toStdString()) / "Trajectoire.gif";
}

}  // namespace trajectoire::e2e

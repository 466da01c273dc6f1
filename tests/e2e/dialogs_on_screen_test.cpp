// The data window's file dialogs in the real program, open while a run goes
// on: the main window still holds, stops and quits the run, and a name typed
// without an extension gets the dialog's.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <utility>

#include "e2e/picture_search.h"
#include "e2e/program_on_screen.h"
#include "e2e/screen_layout.h"

namespace trajectoire::e2e {
namespace {

using namespace std::chrono_literals;

// Wide enough for the data window and its dialogs beside the frame, as on a
// projector's screen next to a laptop's.
constexpr QSize kScreen{3200, 1080};

class DialogsOnScreen : public ProgramOnScreen {
 protected:
  Picture Area() { return Crop(display->Screenshot(), area); }

  // Clear of the frame, wherever the program placed it; its dialogs open over it.
  void MoveToTheLeftEdge(WindowId shown) {
    RunCommand({"xdotool", "windowmove", "--sync", std::to_string(shown), "0", "0"}, display->ClientEnvironment());
  }

  // Replaces the name the dialog proposes, key by key, as a person types.
  void TypeName(WindowId dialog, const std::string& name) {
    display->PressKey(dialog, "ctrl+a");
    for (const char letter : name) display->PressKey(dialog, std::string(1, letter));
  }

  // At 1000 time steps a simulated second a run lasts close to three minutes.
  void SlowRuns() {
    Still(area);
    Press("Tab", 4);  // picture -> RUN -> STOP -> QUIT -> the scroll bar
    Press("End");
  }
  void StartRun() {
    const Picture before = Area();
    display->Click(layout.CentreOf(layout::kRun));
    WaitFor("the run to move the picture", [&] { return Area() != before; });
  }

  // Still, and still a second later: a run at 1000 moves the ball by several pixels in that time.
  void ExpectStandsStill(const std::string& after) {
    Picture still = Area();
    WaitFor("the picture to stand still after " + after, [&] {
      std::this_thread::sleep_for(250ms);
      return std::exchange(still, Area()) == still;
    });
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(Area(), still) << "the picture moved on after " << after;
  }

  std::vector<std::string> FilesInWorkDir() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(workDir.path().toStdString())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  const ScreenLayout layout{kScreen};
  const QRect area = layout.DrawingArea();
};

TEST_F(DialogsOnScreen, WhileAStudentNamesAFileTheTeacherHoldsStopsAndQuitsTheRun) {
  Start(kScreen);
  SlowRuns();
  StartRun();
  Press("t");
  const WindowId data = NewWindow("the data window", {window});
  MoveToTheLeftEdge(data);

  display->PressKey(data, "ctrl+s");
  const WindowId csvDialog = NewWindow("the CSV dialog", {window, data});
  TypeName(csvDialog, "mesures");
  Press("p");
  ExpectStandsStill("P in the main window");
  display->Click(layout.CentreOf(layout::kStop));
  // Ended, P no longer lets it go on; held still, it would.
  Press("p");
  ExpectStandsStill("STOP, then P");

  display->PressKey(csvDialog, "Return");
  const std::filesystem::path csv = std::filesystem::path(workDir.path().toStdString()) / "mesures.csv";
  WaitFor("mesures.csv", [&] { return std::filesystem::is_regular_file(csv); });
  EXPECT_EQ(FilesInWorkDir(), std::vector<std::string>{"mesures.csv"});

  // QUIT in the middle of a run, with a name half typed in the other dialog: nothing more is written.
  StartRun();
  display->PressKey(data, "ctrl+g");
  const WindowId graphDialog = NewWindow("the graph dialog", {window, data});
  TypeName(graphDialog, "courbes");
  display->Click(layout.CentreOf(layout::kQuit));
  ExpectExitWithStatusZero();
  EXPECT_EQ(FilesInWorkDir(), std::vector<std::string>{"mesures.csv"});
}

}  // namespace
}  // namespace trajectoire::e2e

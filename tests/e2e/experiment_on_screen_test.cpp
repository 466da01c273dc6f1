// The experiment's panel in the real program, from the keyboard: E opens it
// beside the picture, the values typed there play from the next RUN, and
// "Back to the lesson's values" brings the lesson's throw back.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>

#include "e2e/picture_search.h"
#include "e2e/program_on_screen.h"
#include "e2e/screen_layout.h"
#include "main_window/main_window.h"

namespace trajectoire::e2e {
namespace {

using namespace std::chrono_literals;

// Room beside the picture for the panel.
constexpr QSize kScreen{1920, 1080};

// The program's own landed picture of a run at 10 steps a second playing `values`, drawn headless.
Picture LandedWith(const ExperimentValues& values) {
  MainWindow window(0ms, {}, values);
  window.findChild<QScrollBar*>("HscSpeed")->setValue(10);
  window.findChild<QPushButton*>("cmdRun")->click();
  return window.PictureAtLaidOutSize();
}

class ExperimentOnScreen : public ProgramOnScreen {
 protected:
  Picture Area() { return Crop(display->Screenshot(), area); }
  void Run() {
    display->Click(layout.CentreOf(layout::kRun));
    display->MovePointer({0, 0});
  }

  const ScreenLayout layout{kScreen};
  const QRect area = layout.DrawingArea();
};

TEST_F(ExperimentOnScreen, ValuesSetInThePanelPlayFromTheNextRunAndTheLessonsComeBack) {
  const ExperimentValues braking{80, 80, 9.6, -5};
  const Picture lesson = LandedWith({});
  const Picture braked = LandedWith(braking);
  ASSERT_FALSE(braked == lesson);

  Start(kScreen);
  Press("Tab", 4);  // picture -> RUN -> STOP -> QUIT -> the scroll bar
  Press("Home");    // 10 time steps per simulated second
  const Picture before = Still(area);
  Press("e");
  const WindowId panel = NewWindow("the experiment panel", {window});
  EXPECT_FALSE(display->Geometry(panel).intersects(area)) << "the panel hides the picture";
  // The cart's speed first, then its acceleration, three rows down: a spin box and a slider a row.
  for (const char* key : {"ctrl+a", "8", "0"}) display->PressKey(panel, key);
  for (int i = 0; i < 6; ++i) display->PressKey(panel, "Tab");
  for (const char* key : {"ctrl+a", "minus", "5"}) display->PressKey(panel, key);
  EXPECT_TRUE(Area() == before) << "the values wait for the next RUN";

  Run();
  WaitFor("the braking cart's run to land", [&] { return Area() == braked; });

  for (int i = 0; i < 2; ++i) display->PressKey(panel, "Tab");  // the slider, then the button
  display->PressKey(panel, "space");
  Run();
  WaitFor("the lesson's run to land", [&] { return Area() == lesson; });
  Press("ctrl+q");
  ExpectExitWithStatusZero();
}

}  // namespace
}  // namespace trajectoire::e2e

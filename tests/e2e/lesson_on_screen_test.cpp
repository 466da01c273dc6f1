// The lesson's tools in the real program, from the keyboard: the throw seen
// from the cart with its velocity arrows, and a run held and stepped.
//
// With TRAJECTOIRE_LESSON_SCREENSHOT=file.png set, the run seen from the cart
// also writes a screenshot of the window at its end, the one in the README.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <cstdlib>
#include <thread>

#include "e2e/picture_search.h"
#include "e2e/program_on_screen.h"
#include "e2e/screen_layout.h"
#include "main_window/main_window.h"
#include "support/gif_decoding.h"

namespace trajectoire::e2e {
namespace {

using namespace std::chrono_literals;

constexpr QSize kScreen{1024, 768};

// The program's own picture with `tools`, drawn headless and unpaced: before
// any run, or after a run at `speed`.
Picture PictureWith(const LessonTools& tools, int speed = 0) {
  MainWindow window(0ms, tools);
  if (speed > 0) {
    window.findChild<QScrollBar*>("HscSpeed")->setValue(speed);
    window.findChild<QPushButton*>("cmdRun")->click();
  }
  return window.PictureAtLaidOutSize();
}

class LessonOnScreen : public ProgramOnScreen {
 protected:
  void SetUp() override {
    Start(kScreen);
    Still(area);
  }

  Picture Area() { return Crop(display->Screenshot(), area); }
  // The clock grows to the right from its left edge, as far as "STOP" is from "QUIT".
  Picture Clock() { return Crop(display->Screenshot(), layout.OnScreen(layout::kClock).adjusted(0, 0, 150, 0)); }
  void WaitForArea(const std::string& what, const Picture& expected, std::chrono::milliseconds limit = kWaitLimit) {
    WaitFor(
        what, [&] { return Area() == expected; }, limit);
  }

  const ScreenLayout layout{kScreen};
  const QRect area = layout.DrawingArea();
};

TEST_F(LessonOnScreen, VAndAShowTheThrowFromTheCartWithItsArrowsToTheEnd) {
  const LessonTools cart{ViewFrame::Cart};
  const LessonTools cartWithArrows{ViewFrame::Cart, true};
  const Picture landed = PictureWith(cartWithArrows, 10);

  Press("v");
  WaitForArea("the picture seen from the cart", PictureWith(cart));
  Press("a");
  WaitForArea("the velocity arrows", PictureWith(cartWithArrows));

  Press("Tab", 4);        // picture -> RUN -> STOP -> QUIT -> the scroll bar
  Press("Home");          // 10 time steps per simulated second
  Press("shift+Tab", 3);  // back to RUN
  Press("Return");
  WaitForArea("the run seen from the cart to land", landed);
  if (const char* path = std::getenv("TRAJECTOIRE_LESSON_SCREENSHOT")) {
    display->MovePointer({0, 0});
    SavePng(Still(QRect()), path);
  }
  std::filesystem::remove(SavedPath());
  Press("ctrl+s");
  WaitFor("Trajectoire.gif", [&] { return std::filesystem::is_regular_file(SavedPath()); });
  EXPECT_EQ(testing::DecodeGif(SavedPath().string()), landed);
  Press("ctrl+q");
  ExpectExitWithStatusZero();
}

// At 1000 steps a simulated second a run lasts close to three minutes: it is
// held long before it could land.
TEST_F(LessonOnScreen, PHoldsARunThatSStepsAndPLetsGoOn) {
  Press("Tab", 4);
  Press("End");
  Press("shift+Tab", 3);
  const Picture first = Area();
  Press("Return");
  WaitFor("the run to move the picture", [&] { return Area() != first; });

  Press("p");
  const Picture held = Still(area);
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(Area(), held) << "a held run moved";
  Press("shift+s");
  WaitFor("a simulated second further", [&] { return Area() != held; });
  Still(area);
  // A time step moves the ball by less than a pixel; the clock, held to the thousandth, moves on.
  const Picture clock = Clock();
  Press("s");
  WaitFor("a time step further on the clock", [&] { return Clock() != clock; });
  const Picture steppedOnce = Still(area);
  Press("v");
  WaitFor("the held picture seen from the cart", [&] { return Area() != steppedOnce; });
  const Picture fromCart = Still(area);

  Press("p");
  WaitFor("the run to go on", [&] { return Area() != fromCart; });
  Press("ctrl+q");
  ExpectExitWithStatusZero();
}

}  // namespace
}  // namespace trajectoire::e2e

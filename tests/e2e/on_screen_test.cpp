// The real program on a display of its own, driven with the mouse as a person
// would: it proves what headless tests cannot, that the window covers a real
// screen, that the buttons are where the layout says and that "SAVE" writes
// the picture people see.
//
// With TRAJECTOIRE_SCREENSHOT=file.png set, the run to the end also writes a
// screenshot of the window at its end, the one shown in the README.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "e2e/child_process.h"
#include "e2e/picture_search.h"
#include "e2e/program_on_screen.h"
#include "e2e/screen_layout.h"
#include "e2e/virtual_display.h"
#include "main_window/main_window.h"
#include "support/gif_decoding.h"

namespace trajectoire::e2e {
namespace {

using namespace std::chrono_literals;

constexpr QSize kScreen{1024, 768};

// What the screen must show, drawn here by the program's own window, headless
// and unpaced: its first picture, and the last one of a run at 10 steps a
// simulated second.
const Picture& FirstPicture() {
  static const Picture picture = MainWindow(0ms).surface().Image();
  return picture;
}

const Picture& LastPictureOfRunAtTen() {
  static const Picture picture = [] {
    MainWindow form(0ms);
    form.findChild<QScrollBar*>("HscSpeed")->setValue(10);
    form.findChild<QPushButton*>("cmdRun")->click();
    return form.surface().Image();
  }();
  return picture;
}

// The drawing area maps user x 0..761 and y 435..0 onto its pixels.
QPoint PixelOf(double x, double y) {
  return QPoint(static_cast<int>(std::floor(x * 757 / 761)), static_cast<int>(std::floor((435 - y) * 431 / 435)));
}
double UserWidth(double pixels) { return pixels * 761 / 757; }

// Pixels of `colour` on a circle, give or take the width of its dots.
int CountAround(const Picture& picture, QPoint centre, double radius, Colour colour) {
  constexpr double kSlack = 2.5;
  const int reach = static_cast<int>(radius + kSlack) + 1;
  int count = 0;
  for (int y = std::max(0, centre.y() - reach); y <= std::min(picture.height - 1, centre.y() + reach); ++y) {
    for (int x = std::max(0, centre.x() - reach); x <= std::min(picture.width - 1, centre.x() + reach); ++x) {
      if (std::abs(std::hypot(x - centre.x(), y - centre.y()) - radius) <= kSlack && picture.At(x, y) == colour) {
        ++count;
      }
    }
  }
  return count;
}

// A whole run, checked against the throw itself rather than the program: the
// ball is sampled once a simulated second, at t = 0 .. 16 s, where it is at
// x = 50 + 40 t, y = 55 + 80 t - 4.8 t², each sample ringed with a dotted
// circle of radius 10 (black; blue for the first, which its projection on the
// start line covers), and the cart, 80 units long, ends around x = 717 where
// the ball comes back down to it.
void ExpectWholeTrail(const Picture& picture) {
  const double ringRadius = 10.0 * 757 / 761;
  for (int t = 0; t <= 16; ++t) {
    const QPoint centre = PixelOf(50 + 40.0 * t, 55 + 80.0 * t - 4.8 * t * t);
    const Colour ring = t == 0 ? colours::Blue : colours::Black;
    EXPECT_GE(CountAround(picture, centre, ringRadius, ring), 12) << "no sample ringed at t = " << t << " s";
  }
  const QRect cart = BoundsOf(picture, colours::Yellow);
  EXPECT_NEAR(UserWidth(cart.left() + cart.width() / 2.0), 717, 3);
  EXPECT_NEAR(UserWidth(cart.width()), 80, 3) << "one cart, nothing yellow elsewhere";
}

// A screen of 1024 x 768 pixels, where the frame is laid out as designed.
class OnScreen : public ProgramOnScreen {
 protected:
  void SetUp() override {
    FirstPicture();  // drawn before the clock of any wait starts
    PrepareWorkDir();
    if (IsSkipped() || HasFatalFailure()) return;
    Start(kScreen);
    WaitFor("the first picture on screen", [&] {
      firstPictureAt = FindAll(display->Screenshot(), FirstPicture());
      return !firstPictureAt.empty();
    });
  }

  // Runs before the program starts in the working directory.
  virtual void PrepareWorkDir() {}

  void Click(TwipsBox control) { display->Click(layout.CentreOf(control)); }

  Picture DrawingAreaOnScreen() const { return Crop(display->Screenshot(), layout.DrawingArea()); }

  void WaitForRunToStart() {
    Click(layout::kRun);
    WaitFor("the run to move the picture", [&] { return DrawingAreaOnScreen() != FirstPicture(); });
  }

  // Clicks "SAVE" and reads back the file. The earlier file goes first, so a
  // new one shows that this click, and every click before it, was handled.
  Picture Save() {
    const std::filesystem::path saved = SavedPath();
    std::filesystem::remove(saved);
    Click(layout::kSave);
    WaitFor("Trajectoire.gif", [&] { return std::filesystem::is_regular_file(saved); });
    return testing::DecodeGif(saved.string());
  }

  // Waits for the dialog that says why a "SAVE" failed, over the window.
  WindowId ErrorDialog() {
    std::vector<WindowId> shown;
    WaitFor("the error dialog", [&] {
      shown = display->VisibleWindowsOf(program->pid());
      return shown.size() > 1;
    });
    EXPECT_EQ(shown.size(), 2u);
    const WindowId dialog = shown[0] == window ? shown[1] : shown[0];
    EXPECT_EQ(display->Name(dialog), "Trajectoire");
    EXPECT_TRUE(layout.Frame().contains(display->Geometry(dialog))) << "over the window";
    return dialog;
  }

  void CloseDialog(WindowId dialog) {
    display->PressKey(dialog, "Return");
    WaitFor("the dialog to close", [&] { return display->VisibleWindowsOf(program->pid()).size() == 1; });
  }

  void QuitAndExpectStatusZero() {
    Click(layout::kQuit);
    ExpectExitWithStatusZero();
  }

  const ScreenLayout layout{kScreen};
  std::vector<QPoint> firstPictureAt;
};

TEST_F(OnScreen, WindowCoversTheWholeScreenWithoutATitleBar) {
  EXPECT_EQ(display->VisibleWindowsOf(program->pid()), std::vector<WindowId>{window});
  EXPECT_EQ(display->Geometry(window), QRect(QPoint(0, 0), kScreen));
  // Asked of window managers, which then give it the whole screen above any panel.
  const std::string state = display->Property(window, "_NET_WM_STATE");
  EXPECT_NE(state.find("_NET_WM_STATE_FULLSCREEN"), std::string::npos) << state;
  // What task bars, window lists and Alt+Tab show of it.
  EXPECT_EQ(display->Name(window), "Trajectoire");
  const std::string icon = display->Property(window, "_NET_WM_ICON");
  EXPECT_NE(icon.find("_NET_WM_ICON(CARDINAL)"), std::string::npos) << icon.substr(0, 200);

  // Motif hints are flags, functions, decorations, ...: flag 2 says that the
  // decorations field counts, and 0 there asks window managers for no title bar.
  std::string hints = display->Property(window, "_MOTIF_WM_HINTS");
  ASSERT_NE(hints.find('='), std::string::npos) << hints;
  std::istringstream fields(hints.substr(hints.find('=') + 1));
  std::vector<unsigned long> values;
  for (std::string field; std::getline(fields, field, ',');) values.push_back(std::stoul(field, nullptr, 0));
  ASSERT_GE(values.size(), 3u) << hints;
  EXPECT_TRUE(values[0] & 2) << hints;
  EXPECT_EQ(values[2], 0u) << hints;

  // The server's own background is black: every pixel outside the frame,
  // from the very top row, must be the window's instead.
  const Picture screen = display->Screenshot();
  const Colour background = screen.At(0, 0);
  EXPECT_NE(background, colours::Black);
  const QRect frame = layout.Frame();
  int notBackground = 0;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      if (!frame.contains(x, y) && screen.At(x, y) != background) ++notBackground;
    }
  }
  EXPECT_EQ(notBackground, 0);
}

TEST_F(OnScreen, DrawingAreaIsWhereTheLayoutPutsIt) {
  // On this screen the frame's corner is at (1852.5, 1075) twips, so (124, 72) pixels.
  ASSERT_EQ(layout.DrawingArea(), QRect(134, 90, 757, 431));
  EXPECT_EQ(firstPictureAt, std::vector<QPoint>{layout.DrawingArea().topLeft()});
  EXPECT_EQ(QSize(FirstPicture().width, FirstPicture().height), layout.DrawingArea().size());
}

TEST_F(OnScreen, SaveBeforeAnyRunWritesTheFirstPictureAsShown) {
  const Picture saved = Save();
  EXPECT_EQ(saved, DrawingAreaOnScreen());
  EXPECT_EQ(saved, FirstPicture());
}

TEST_F(OnScreen, RunAtTenStepsASecondPlaysToTheEndAndSaveHoldsTheWholeTrail) {
  // Nine clicks bring the bar from 100 down to 10: the eighth must leave it
  // short of that and a tenth must find it there already.
  const QPoint leftArrow = layout.SpeedLeftArrow();
  display->Click(leftArrow, 8);
  Save();
  const Picture trackAfterEight = Still(layout.SpeedTrack());
  display->Click(leftArrow);
  Save();
  const Picture trackAfterNine = Still(layout.SpeedTrack());
  EXPECT_NE(trackAfterNine, trackAfterEight);

  Click(layout::kRun);
  WaitFor("the last picture of the run", [&] { return DrawingAreaOnScreen() == LastPictureOfRunAtTen(); });
  if (const char* path = std::getenv("TRAJECTOIRE_SCREENSHOT")) {
    display->MovePointer({0, 0});
    SavePng(Still(QRect()), path);
  }

  const Picture saved = Save();
  EXPECT_EQ(saved, DrawingAreaOnScreen());
  EXPECT_EQ(saved, LastPictureOfRunAtTen());
  ExpectWholeTrail(saved);

  display->Click(leftArrow);
  Save();
  EXPECT_EQ(Still(layout.SpeedTrack()), trackAfterNine);
}

TEST_F(OnScreen, StopEndsARun) {
  WaitForRunToStart();
  Click(layout::kStop);
  const Picture stopped = Still(layout.DrawingArea());

  const Picture first = Save();
  std::this_thread::sleep_for(1s);
  const Picture second = Save();
  EXPECT_EQ(first, second);
  EXPECT_EQ(second, stopped);
  EXPECT_NE(second, FirstPicture());
}

TEST_F(OnScreen, QuitDuringARunEndsTheProgramWithinASecond) {
  WaitForRunToStart();
  Click(layout::kQuit);
  const std::optional<int> status = program->WaitForExit(1s);
  ASSERT_TRUE(status.has_value()) << "still running a second after QUIT";
  EXPECT_EQ(*status, 0);
}

TEST_F(OnScreen, SaveThatCannotWriteShowsWhyAndTheProgramGoesOn) {
  const std::filesystem::path blocked = SavedPath();
  std::filesystem::create_directories(blocked / "keep");

  Click(layout::kSave);
  const WindowId dialog = ErrorDialog();
  EXPECT_TRUE(std::filesystem::is_directory(blocked / "keep"));

  CloseDialog(dialog);
  std::filesystem::remove_all(blocked);
  EXPECT_EQ(Save(), FirstPicture()) << "saves once it can";
  QuitAndExpectStatusZero();
}

// The working directory on a small file system of its own, filled up after
// an earlier picture was saved there. Mounting it takes root.
class OnAFullDisk : public OnScreen {
 protected:
  void PrepareWorkDir() override {
    if (mount("tmpfs", workDir.path().toLocal8Bit().constData(), "tmpfs", 0, "size=256k") != 0) {
      GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    }
    mounted_ = true;
    WriteFile(SavedPath(), kEarlierPicture);
    std::ofstream filler(Filler(), std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  void TearDown() override {
    program.reset();
    if (mounted_) umount2(workDir.path().toLocal8Bit().constData(), MNT_DETACH);
  }

  std::filesystem::path Filler() const { return SavedPath().parent_path() / "filler"; }
  static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  const std::string kEarlierPicture = "GIF89a, an earlier picture";

 private:
  bool mounted_ = false;
};

TEST_F(OnAFullDisk, SaveKeepsTheEarlierPictureAndWorksOnceThereIsRoom) {
  Click(layout::kSave);
  const WindowId dialog = ErrorDialog();
  EXPECT_EQ(ReadFile(SavedPath()), kEarlierPicture);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(SavedPath().parent_path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Trajectoire.gif", "filler"})) << "nothing half written beside them";

  CloseDialog(dialog);
  std::filesystem::remove(Filler());
  EXPECT_EQ(Save(), FirstPicture()) << "saves once there is room";
  QuitAndExpectStatusZero();
}

}  // namespace
}  // namespace trajectoire::e2e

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
#include "e2e/screen_layout.h"
#include "e2e/virtual_display.h"
#include "main_window/main_window.h"
#include "support/gif_decoding.h"

// Readable failure messages for what the tests compare.
static void PrintTo(const QPoint& point, std::ostream* out) { *out << "(" << point.x() << ", " << point.y() << ")"; }
static void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }
static void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.width() << " x " << rect.height() << " at (" << rect.x() << ", " << rect.y() << ")";
}

namespace trajectoire {
static void PrintTo(const Picture& picture, std::ostream* out) {
  std::uint64_t hash = 14695981039346656037u;
  for (Colour colour : picture.pixels) hash = (hash ^ colour) * 1099511628211u;
  *out << picture.width << " x " << picture.height << " picture, hash " << std::hex << hash << std::dec;
}
}  // namespace trajectoire

namespace trajectoire::e2e {
namespace {

using namespace std::chrono_literals;

constexpr QSize kScreen{1024, 768};
// Long enough for a loaded machine; a run at the default speed (16.7 s) does not fit in it.
constexpr auto kWaitLimit = 10s;

Picture Crop(const Picture& picture, QRect area) {
  Picture part{area.width(), area.height(), {}};
  part.pixels.reserve(static_cast<std::size_t>(area.width()) * area.height());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
    part.pixels.insert(part.pixels.end(), row + area.left(), row + area.left() + area.width());
  }
  return part;
}

// Every place where `part` appears whole in `picture`. Only the places that
// match its rarest colour are compared in full, which keeps this quick.
std::vector<QPoint> FindAll(const Picture& picture, const Picture& part) {
  std::map<Colour, int> counts;
  for (Colour colour : part.pixels) ++counts[colour];
  Colour rarest = part.pixels.at(0);
  for (const auto& [colour, count] : counts) {
    if (count < counts[rarest]) rarest = colour;
  }
  const auto anchorIndex =
      static_cast<int>(std::find(part.pixels.begin(), part.pixels.end(), rarest) - part.pixels.begin());
  const QPoint anchor(anchorIndex % part.width, anchorIndex / part.width);

  std::vector<QPoint> found;
  for (int y = anchor.y(); y <= picture.height - part.height + anchor.y(); ++y) {
    for (int x = anchor.x(); x <= picture.width - part.width + anchor.x(); ++x) {
      if (picture.At(x, y) != rarest) continue;
      const QPoint origin = QPoint(x, y) - anchor;
      if (Crop(picture, QRect(origin, QSize(part.width, part.height))) == part) found.push_back(origin);
    }
  }
  return found;
}

void SavePng(const Picture& picture, const std::string& path) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Colour colour = picture.At(x, y);
      image.setPixel(x, y, qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)));
    }
  }
  if (!image.save(QString::fromStdString(path), "PNG")) throw std::runtime_error("cannot write " + path);
}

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

QRect BoundsOf(const Picture& picture, Colour colour) {
  QRect bounds;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y) == colour) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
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

// Each test gets a display, a working directory and a program of its own;
// whatever happens, the fixture ends them in turn.
class OnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(workDir.isValid());
    FirstPicture();  // drawn before the clock of any wait starts
    PrepareWorkDir();
    if (IsSkipped() || HasFatalFailure()) return;
    display = std::make_unique<VirtualDisplay>(kScreen);
    program = std::make_unique<ChildProcess>(
        Launch{{TRAJECTOIRE_PROGRAM}, display->ClientEnvironment(), workDir.path().toStdString()});
    std::vector<WindowId> shown;
    WaitFor("the window", [&] {
      shown = display->VisibleWindowsOf(program->pid());
      return !shown.empty();
    });
    window = shown.front();
    WaitFor("the first picture on screen", [&] {
      firstPictureAt = FindAll(display->Screenshot(), FirstPicture());
      return !firstPictureAt.empty();
    });
  }

  // Runs before the program starts in the working directory.
  virtual void PrepareWorkDir() {}

  // Polls `done` until it holds; throws, and so fails the test, when it
  // does not within `limit` or when the program has ended meanwhile.
  void WaitFor(const std::string& what, const std::function<bool()>& done,
               std::chrono::milliseconds limit = kWaitLimit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (!program->Running()) {
        throw std::runtime_error("trajectoire ended (status " + std::to_string(*program->WaitForExit(0ms)) +
                                 ") while waiting for " + what);
      }
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("gave up waiting for " + what + " after " +
                                 std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count()) +
                                 " s");
      }
      std::this_thread::sleep_for(20ms);
    }
  }

  void Click(TwipsBox control) { display->Click(layout.CentreOf(control)); }

  Picture DrawingAreaOnScreen() const { return Crop(display->Screenshot(), layout.DrawingArea()); }

  // A part of the screen once two looks 250 ms apart agree; a run changes
  // the picture many times in that while.
  Picture Still(QRect area) {
    Picture before = Crop(display->Screenshot(), area);
    Picture now;
    WaitFor("the screen to stand still", [&] {
      std::this_thread::sleep_for(250ms);
      now = Crop(display->Screenshot(), area);
      return std::exchange(before, now) == now;
    });
    return now;
  }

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
    const std::optional<int> status = program->WaitForExit(kWaitLimit);
    ASSERT_TRUE(status.has_value()) << "QUIT did not end the program";
    EXPECT_EQ(*status, 0);
  }

  std::filesystem::path SavedPath() const {
    return std::filesystem::path(workDir.path().toStdString()) / "Trajectoire.gif";
  }

  const ScreenLayout layout{kScreen};
  QTemporaryDir workDir;
  std::unique_ptr<VirtualDisplay> display;
  std::unique_ptr<ChildProcess> program;
  WindowId window = 0;
  std::vector<QPoint> firstPictureAt;
};

TEST_F(OnScreen, WindowCoversTheWholeScreenWithoutATitleBar) {
  EXPECT_EQ(display->VisibleWindowsOf(program->pid()), std::vector<WindowId>{window});
  EXPECT_EQ(display->Geometry(window), QRect(QPoint(0, 0), kScreen));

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
    SavePng(Still(QRect(QPoint(0, 0), kScreen)), path);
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

// The real program as a classroom meets it: on a high-DPI screen, fitted to
// a projector's screen with F11, on a screen too small for its layout, and
// driven from the keyboard alone.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/picture_search.h"
#include "e2e/program_on_screen.h"
#include "e2e/screen_layout.h"
#include "experiment/run_length.h"
#include "main_window/layout.h"
#include "main_window/main_window.h"
#include "picture_files/gif_encoder.h"
#include "support/gif_decoding.h"

namespace trajectoire::e2e {
namespace {

using namespace std::chrono_literals;

// The longest run of black pixels along a row: the ground line, which
// crosses the whole drawing area, so this is the area's width on screen.
int GroundWidth(const Picture& screen) {
  int longest = 0;
  for (int y = 0; y < screen.height; ++y) {
    int run = 0;
    for (int x = 0; x < screen.width; ++x) {
      run = screen.At(x, y) == colours::Black ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The program's own picture after a run at `speed`, drawn headless and unpaced.
Picture LandedPictureAt(int speed) {
  MainWindow window(0ms);
  window.findChild<QScrollBar*>("HscSpeed")->setValue(speed);
  window.findChild<QPushButton*>("cmdRun")->click();
  return window.PictureAtLaidOutSize();
}

class Classroom : public ProgramOnScreen {
 protected:
  // Presses ctrl+s and reads back what it wrote; the earlier file goes first.
  std::string SaveWithKeys() {
    std::filesystem::remove(SavedPath());
    Press("ctrl+s");
    WaitFor("Trajectoire.gif", [&] { return std::filesystem::is_regular_file(SavedPath()); });
    return ReadFile(SavedPath());
  }
};

TEST_F(Classroom, AtTwiceTheScaleThePictureIsCrispInItsOwnColoursAndSavesAsAtOne) {
  Start({2048, 1536}, {"QT_SCALE_FACTOR=2"});
  // Laid out on 1024 x 768 logical pixels, each two device pixels wide.
  const QRect logical = ScreenLayout({1024, 768}).DrawingArea();
  const QRect area(logical.topLeft() * 2, logical.size() * 2);
  const Picture picture = Crop(Still(QRect()), area);

  const std::set<Colour> scene{colours::Black, colours::Red,       colours::Yellow,
                               colours::Blue,  colours::LightGrey, colours::White};
  const auto foreign = std::find_if(picture.pixels.begin(), picture.pixels.end(),
                                    [&](Colour colour) { return !scene.contains(colour); });
  EXPECT_EQ(foreign, picture.pixels.end()) << "a colour the scene does not have: " << std::hex << *foreign;

  // Pixel doubling would make every 2 x 2 block one colour; the edges of
  // circles drawn at the full resolution split many of them.
  int splitBlocks = 0;
  for (int y = 0; y + 1 < picture.height; y += 2) {
    for (int x = 0; x + 1 < picture.width; x += 2) {
      const Colour c = picture.At(x, y);
      if (picture.At(x + 1, y) != c || picture.At(x, y + 1) != c || picture.At(x + 1, y + 1) != c) ++splitBlocks;
    }
  }
  EXPECT_GT(splitBlocks, 50) << "the picture looks pixel-doubled";
  // The cart's body is 80 user units long, 761 units to 757 pixels, twice over.
  EXPECT_NEAR(BoundsOf(picture, colours::Yellow).width(), 2 * 80 * 757.0 / 761, 4);

  const std::vector<std::uint8_t> atOne = EncodeGif(MainWindow(0ms).PictureAtLaidOutSize());
  EXPECT_EQ(SaveWithKeys(), std::string(atOne.begin(), atOne.end())) << "SAVE at 200% differs from 100%";
  Press("ctrl+q");
  ExpectExitWithStatusZero();
}

TEST_F(Classroom, F11FitsTheFrameToAProjectorsScreenAndBack) {
  Start({1920, 1080});
  EXPECT_EQ(GroundWidth(Still(QRect())), 757);
  Press("F11");
  WaitFor("the picture to fill the screen", [&] { return GroundWidth(display->Screenshot()) >= 1400; });
  const Picture fitted = Still(QRect());
  EXPECT_EQ(GroundWidth(fitted), 1478) << "757 pixels times 1080 / 553";
  Press("F11");
  WaitFor("the laid-out size again", [&] { return GroundWidth(display->Screenshot()) == 757; });
  Press("ctrl+q");
  ExpectExitWithStatusZero();
}

TEST_F(Classroom, OnAScreenTooSmallForTheLayoutQuitIsOnScreenAndWorks) {
  const QSize screen{640, 480};
  Start(screen);
  // The frame starts scaled down to fit: 640 / 777 of its laid-out size.
  const ScreenLayout fitted(screen, 640.0 / 777);
  const QRect quit = fitted.OnScreen(layout::kQuit);
  ASSERT_TRUE(QRect(QPoint(0, 0), screen).contains(quit)) << "QUIT is off screen";
  EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(fitted.Frame()));
  Still(QRect());
  display->Click(quit.center());
  ExpectExitWithStatusZero();
}

TEST_F(Classroom, TheKeyboardAloneSetsTheSpeedRunsSavesAndQuits) {
  const Picture landedAt50 = LandedPictureAt(50);
  Start({1024, 768});
  Still(QRect());
  Press("Tab", 4);        // picture -> RUN -> STOP -> QUIT -> the scroll bar
  Press("Home");          // 10 time steps per simulated second
  Press("Right", 4);      // 50
  Press("shift+Tab", 3);  // back to RUN
  Press("Return");
  const QRect area = ScreenLayout({1024, 768}).DrawingArea();
  WaitFor(
      "the run at 50 steps a second to land", [&] { return Crop(display->Screenshot(), area) == landedAt50; }, 20s);
  SaveWithKeys();
  EXPECT_EQ(testing::DecodeGif(SavedPath().string()), landedAt50);
  Press("ctrl+q");
  ExpectExitWithStatusZero();
}

struct ScaleCase {
  const char* name;
  QSize screen;
  const char* scale;  // QT_SCALE_FACTOR
  std::vector<std::string> keys;
  double borderPixels;  // the box's border on screen: 2 pixels at the laid-out size, times zoom and scale
};

std::ostream& operator<<(std::ostream& out, const ScaleCase& c) { return out << c.name; }

class AtAFractionalScale : public Classroom, public ::testing::WithParamInterface<ScaleCase> {
 protected:
  // From `from` towards `step` until the focus ring's orange: the last
  // pixels before it, the box's border and the picture's edge.
  std::vector<Colour> EdgeOnTheWay(const Picture& screen, QPoint from, QPoint step) const {
    std::vector<Colour> seen;
    for (QPoint at = from; QRect(0, 0, screen.width, screen.height).contains(at); at += step) {
      if (screen.At(at.x(), at.y()) == kRingOrange) {
        const auto edge = static_cast<std::ptrdiff_t>(std::ceil(GetParam().borderPixels) + 2);
        return std::vector<Colour>(seen.end() - std::min<std::ptrdiff_t>(edge, seen.size()), seen.end());
      }
      seen.push_back(screen.At(at.x(), at.y()));
    }
    ADD_FAILURE() << "no focus ring met from (" << from.x() << ", " << from.y() << ")";
    return {};
  }

  static constexpr Colour kRingOrange = RGB(255, 140, 0);
};

// The picture's edge meets the border: white (or whatever the scene drew)
// up to the border, then the border in one colour up to the focus ring
// around it. A seam is a colour of its own between them: black where no one
// painted a device pixel, grey where the background shows through.
bool WithoutSeam(const std::vector<Colour>& edge) {
  auto at = edge.begin();
  while (at != edge.end() && *at == colours::White) ++at;
  return std::all_of(at, edge.end(), [&](Colour colour) { return colour == *at; });
}

std::string InHex(const std::vector<Colour>& colours) {
  std::ostringstream text;
  for (Colour colour : colours) text << " #" << std::hex << std::setw(6) << std::setfill('0') << colour;
  return text.str();
}

TEST_P(AtAFractionalScale, ThePictureFillsItsBoxWithoutASeam) {
  Start(GetParam().screen, {std::string("QT_SCALE_FACTOR=") + GetParam().scale});
  Press("shift");  // the window takes the keyboard: the picture has the focus, ringed
  for (const std::string& key : GetParam().keys) Press(key);
  const Picture screen = Still(QRect());
  const QRect ring = BoundsOf(screen, kRingOrange);
  ASSERT_TRUE(ring.isValid()) << "no focus ring around the picture";
  const QPoint centre = ring.center();
  // Across the upper rows, which the first picture leaves white, and down
  // the right-hand columns, where only the ground line crosses the picture.
  for (int i = 1; i < 12; ++i) {
    const int y = ring.top() + ring.height() * i / 20;
    const int x = centre.x() + ring.width() * i / 26;
    for (const auto& [from, step] : {std::pair{QPoint(centre.x(), y), QPoint(1, 0)},
                                     {QPoint(centre.x(), y), QPoint(-1, 0)},
                                     {QPoint(x, centre.y()), QPoint(0, 1)},
                                     {QPoint(x, centre.y()), QPoint(0, -1)}}) {
      const std::vector<Colour> edge = EdgeOnTheWay(screen, from, step);
      EXPECT_TRUE(WithoutSeam(edge)) << "a seam from (" << from.x() << ", " << from.y() << ") going (" << step.x()
                                     << ", " << step.y() << "):" << InHex(edge);
    }
  }
  Press("ctrl+q");
  ExpectExitWithStatusZero();
}

INSTANTIATE_TEST_SUITE_P(
    Scales, AtAFractionalScale,
    ::testing::Values(ScaleCase{"OneAndAHalf", {2560, 1600}, "1.5", {}, 2 * 1.5},
                      ScaleCase{"OneAndAQuarterFitted", {1920, 1080}, "1.25", {"F11"}, 2 * 1.25 * 864 / 553},
                      ScaleCase{"OneAndAQuarterFittedLarger", {2560, 1600}, "1.25", {"F11"}, 2 * 1.25 * 1280 / 553},
                      ScaleCase{"OneAndAQuarterAtTwice",
                                {2560, 1600},
                                "1.25",
                                {"ctrl+plus", "ctrl+plus", "ctrl+plus", "ctrl+plus", "ctrl+plus"},
                                2 * 1.25 * 2},
                      ScaleCase{"OneAndThreeQuarters", {2560, 1600}, "1.75", {}, 2 * 1.75}),
    [](const auto& info) { return std::string(info.param.name); });

// Ctrl+E plays the throw into a file on a thread of its own: meanwhile a run
// goes on on screen, and the file is the command line's to the byte.
TEST_F(Classroom, CtrlEWritesTheCommandLinesAnimationWhileTheWindowGoesOn) {
  const std::filesystem::path fromCommandLine = std::filesystem::path(workDir.path().toStdString()) / "cli.gif";
  const CommandResult exported =
      RunCommand({TRAJECTOIRE_PROGRAM, "--export-animation", fromCommandLine.string(), "--speed", "1000"},
                 EnvironmentWithout({"DISPLAY"}, {}), 60s);
  ASSERT_EQ(exported.status, 0);

  Start({1024, 768});
  const ScreenLayout layout({1024, 768});
  const Picture first = Still(layout.DrawingArea());
  Press("Tab", 4);
  Press("End");  // 1000 steps a simulated second: the longest export, a few seconds
  Press("ctrl+e");
  display->Click(layout.CentreOf(layout::kRun));
  WaitFor("the run to move the picture while the export works",
          [&] { return Crop(display->Screenshot(), layout.DrawingArea()) != first; });

  const std::filesystem::path fromWindow =
      std::filesystem::path(workDir.path().toStdString()) / "Trajectoire-animation.gif";
  WaitFor(
      "Trajectoire-animation.gif", [&] { return std::filesystem::is_regular_file(fromWindow); }, 60s);
  EXPECT_TRUE(ReadFile(fromWindow) == ReadFile(fromCommandLine))
      << "the window's export differs from the command line's";
  Press("ctrl+q");
  ExpectExitWithStatusZero();
}

}  // namespace
}  // namespace trajectoire::e2e

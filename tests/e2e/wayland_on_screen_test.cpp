// The real program on a Wayland compositor whose desktop shell keeps a panel
// above every window that does not ask for the full screen: only the
// full-screen state gives the window the whole output, and the frame must
// then fit the size the compositor gave.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/picture_search.h"
#include "e2e/program_on_screen.h"
#include "e2e/screen_layout.h"
#include "e2e/wayland_compositor.h"
#include "main_window/main_window.h"

namespace trajectoire::e2e {
namespace {

using namespace std::chrono_literals;

TEST(OnWayland, TheWindowTakesTheWholeOutputAboveThePanelAndTheFrameFitsIt) {
  const QSize output{800, 480};
  // The frame, 777 x 553 pixels as laid out, fits 480 rows at this zoom.
  const double zoom = 480.0 / 553;
  MainWindow headless(0ms);
  headless.SetZoom(zoom);
  const Picture firstPicture = headless.surface().Image();

  const WaylandCompositor compositor(output);
  QTemporaryDir workDir;
  ASSERT_TRUE(workDir.isValid());
  ChildProcess program(Launch{{TRAJECTOIRE_PROGRAM}, compositor.ClientEnvironment(), workDir.path().toStdString()});
  Picture screen;
  std::vector<QPoint> found;
  WaitWhileRunning(program, "the first picture on the output", [&] {
    screen = compositor.Screenshot();
    found = FindAll(screen, firstPicture);
    return !found.empty();
  });

  EXPECT_EQ(QSize(screen.width, screen.height), output);
  EXPECT_EQ(found, std::vector<QPoint>{ScreenLayout(output, zoom).DrawingArea().topLeft()})
      << "the frame is not where a window of the output's size puts it";
  // Left and right of the frame, from the top row to the bottom one, only
  // the window's background can be; the panel, if it showed, would cross the
  // top rows.
  const Colour background = screen.At(0, output.height() / 2);
  int notBackground = 0;
  for (int y = 0; y < screen.height; ++y) {
    notBackground += (screen.At(0, y) != background) + (screen.At(screen.width - 1, y) != background);
  }
  EXPECT_EQ(notBackground, 0) << "pixels of the outermost columns are not the window's background";
}

}  // namespace
}  // namespace trajectoire::e2e

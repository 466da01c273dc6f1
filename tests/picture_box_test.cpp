#include "qt_surface/picture_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <cmath>
#include <limits>
#include <ostream>

#include "experiment/experiment.h"
#include "experiment/throw_motion.h"
#include "qt_surface/qt_drawing_surface.h"
#include "scene/draw_scene.h"
#include "scene/scene_area.h"
#include "support/region_printing.h"

namespace trajectoire::testing {
namespace {

class PictureBoxTest : public ::testing::Test {
 protected:
  PictureBoxTest() {
    surface.Scale(kSceneUpperLeft, kSceneLowerRight);
    EXPECT_TRUE(box.SetZoom(1));
  }

  // The scene at a time step of a run at 100 steps a simulated second.
  void DrawStep(int stepCount) {
    ThrowMotion motion(100);
    for (int i = 0; i < stepCount; ++i) motion.Advance();
    const ThrowStep step = motion.Current();
    DrawScene(surface, SampleLists{}, {step.xCart, experiment::yStart}, {step.xBall, step.yBall});
  }

  // What the box shows inside its border, as 32-bit pixels.
  QImage Shown() { return box.grab(box.contentsRect()).toImage().convertToFormat(QImage::Format_RGB32); }

  int BoxArea() const { return box.contentsRect().width() * box.contentsRect().height(); }

  QtDrawingSurface surface{kScenePixelWidth, kScenePixelHeight};
  PictureBox box{surface, 2, nullptr};
};

// A step changes the pixels around the cart and the balls; they are
// repainted joined into a handful of rectangles.
constexpr int kFewRectangles = 6;

int Area(const QRegion& region) {
  int area = 0;
  for (const QRect& rect : region) area += rect.width() * rect.height();
  return area;
}

// Every pixel that changed between the two pictures is repainted; returns
// how many changed. The picture is at `origin` in the box, one image pixel
// for one of the box.
int ExpectChangesRepainted(const QRegion& repainted, const Picture& before, const Picture& after, QPoint origin) {
  int changed = 0;
  int missed = 0;
  for (int y = 0; y < after.height; ++y) {
    for (int x = 0; x < after.width; ++x) {
      if (before.At(x, y) == after.At(x, y)) continue;
      ++changed;
      if (!repainted.contains(QPoint(x, y) + origin)) ++missed;
    }
  }
  EXPECT_GT(changed, 0);
  EXPECT_EQ(missed, 0) << "of " << changed << " changed pixels, not repainted";
  return changed;
}

// And in few rectangles, little more than changed: a twentieth of the box at most.
void ExpectRepaintedOnlyWhatChanged(const QRegion& repainted, const Picture& before, const Picture& after,
                                    QPoint origin, int boxArea) {
  const int changed = ExpectChangesRepainted(repainted, before, after, origin);
  EXPECT_LT(Area(repainted), boxArea / 20) << changed << " pixels changed";
  EXPECT_LE(repainted.rectCount(), kFewRectangles) << ::testing::PrintToString(repainted);
}

TEST_F(PictureBoxTest, AfterAStepRepaintsOnlyWhatChanged) {
  const Picture white = surface.Image();
  DrawStep(200);
  ExpectChangesRepainted(box.ShowImage(), white, surface.Image(), box.contentsRect().topLeft());
  const Picture before = surface.Image();

  DrawStep(201);
  const QRegion repainted = box.ShowImage();

  ExpectRepaintedOnlyWhatChanged(repainted, before, surface.Image(), box.contentsRect().topLeft(), BoxArea());
  EXPECT_EQ(box.ShowImage(), QRegion()) << "nothing changed since";
}

// At the crisp scale, one image pixel is one pixel on screen, and the bands
// that changed are repainted where they are on it.
TEST_F(PictureBoxTest, AtTheCrispScaleShowsTheImagePixelForPixel) {
  for (double zoom : {2.0, 1.87}) {
    SCOPED_TRACE(zoom);
    ASSERT_TRUE(box.SetZoom(zoom));
    ASSERT_TRUE(surface.SetPixelScale(box.CrispPixelScale()));
    DrawStep(200);
    box.ShowImage();
    const QImage image = surface.qImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Shown(), image);

    const Picture before = surface.Image();
    DrawStep(201);
    const QRegion repainted = box.ShowImage();
    ExpectRepaintedOnlyWhatChanged(repainted, before, surface.Image(), box.contentsRect().topLeft(), BoxArea());

    // What the screen showed, with only those rectangles painted over it,
    // is the new picture; the painting starts at the top left of them all.
    QImage screen = image;
    box.render(&screen, repainted.boundingRect().topLeft() - box.contentsRect().topLeft(), repainted);
    EXPECT_EQ(screen, surface.qImage().convertToFormat(QImage::Format_RGB32))
        << "after repainting " << ::testing::PrintToString(repainted);
  }
}

// A surface left at another scale is stretched over the box, not cut or
// left short: here each image pixel is shown as 2 x 2.
TEST_F(PictureBoxTest, AtAnotherScaleStretchesThePictureOverTheBox) {
  ASSERT_TRUE(box.SetZoom(2));
  DrawStep(200);
  box.ShowImage();
  const QImage shown = Shown();
  ASSERT_EQ(shown.size(), 2 * surface.qImage().size());
  int differ = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) differ += shown.pixel(x, y) != surface.qImage().pixel(x / 2, y / 2);
  }
  EXPECT_EQ(differ, 0);
}

TEST_F(PictureBoxTest, ZoomSizesTheInsideForThePictureMagnified) {
  for (double zoom : {0.8, 1.0, 1.87, 3.7}) {
    ASSERT_TRUE(box.SetZoom(zoom)) << zoom;
    EXPECT_EQ(box.contentsRect().size(), QSize(std::lround(757 * zoom), std::lround(431 * zoom))) << zoom;
  }
  const QSize size = box.size();
  for (double zoom : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), PictureBox::kMaxZoom + 0.5}) {
    EXPECT_FALSE(box.SetZoom(zoom)) << zoom;
    EXPECT_EQ(box.size(), size) << zoom;
  }
}

}  // namespace
}  // namespace trajectoire::testing

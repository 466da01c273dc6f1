/*
 * Checks QtDrawingSurface through the SurfaceTest fixture. The tests treat its surface as 757 x
 * 431 pixels, with user coordinates 0..761 by 0..435 and y running upward. They cover the corner
 * mapping, Cls, fill styles, box outlines, dotted drawing, line width, circle roundness and the
 * set of colours painted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/surface_fixture.h"

namespace trajectoire::testing {
namespace {

using DrawingSurfaceTest = SurfaceTest;

// User (0,0) lands on the bottom-left pixel (0,430) and (761,435) on the top-right (756,0), so y
// flips between the two systems.
TEST_F(DrawingSurfaceTest, ScaleMapsTheNamedCornersOntoTheCornerPixels) {
  EXPECT_EQ(surface.ToPixel({0, 0}), QPoint(0, 430));
  EXPECT_EQ(surface.ToPixel({761, 435}), QPoint(756, 0));
  EXPECT_EQ(surface.ToPixel({0, 435}), QPoint(0, 0));
  EXPECT_EQ(surface.ToPixel({761, 0}), QPoint(756, 430));

  // Three-unit filled boxes at opposite corners show that paint really lands on the corner pixels,
  // while the untouched top-left stays white.
  surface.Line({0, 0}, {3, 3}, colours::Red, LineShape::FilledBox);
  surface.Line({758, 432}, {761, 435}, colours::Blue, LineShape::FilledBox);
  EXPECT_EQ(AtPixel(0, 430), colours::Red);
  EXPECT_EQ(AtPixel(756, 0), colours::Blue);
  EXPECT_EQ(AtPixel(0, 0), colours::White);
}

TEST_F(DrawingSurfaceTest, ClsPaintsEverythingWhite) {
  surface.Line({0, 0}, {761, 435}, colours::Blue, LineShape::FilledBox);
  surface.Cls();
  // After Cls, every one of the 757 * 431 pixels must be white, whatever was drawn before.
  EXPECT_EQ(surface.Image().pixels, std::vector<Colour>(757 * 431, colours::White));
}

// One case per shape and fill style, each naming the colour expected at two points inside the
// figure.
struct FillCase {
  const char* name;
  FillStyle fillStyle;
  LineShape shape;  // Segment stands for a circle here
  Colour expectedInside;
};

class FillStyleTest : public SurfaceTest, public ::testing::WithParamInterface<FillCase> {};

// A blue background shows whether the inside was painted over.
TEST_P(FillStyleTest, InsideIsPaintedOnlyWhenItShouldBe) {
  const FillCase& c = GetParam();
  // The blue square spans 300..500 by 100..300, and both probes lie inside it. (380,220) is about
  // 28 units from the centre, so it is inside the radius-50 circle and the 350..450 box.
  surface.Line({300, 100}, {500, 300}, colours::Blue, LineShape::FilledBox);
  surface.SetFillColor(colours::Yellow);
  surface.SetFillStyle(c.fillStyle);
  if (c.shape == LineShape::Segment) {
    surface.Circle({400, 200}, 50, colours::Black);
  } else {
    surface.Line({350, 150}, {450, 250}, colours::Red, c.shape);
  }
  EXPECT_EQ(At({400, 200}), c.expectedInside);
  EXPECT_EQ(At({380, 220}), c.expectedInside);
}

// Each case's name becomes its test name. Both FilledBox cases expect red, the line colour,
// whatever the fill style.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FillStyleTest,
    ::testing::Values(FillCase{"SolidCircle", FillStyle::Solid, LineShape::Segment, colours::Yellow},
                      FillCase{"TransparentCircle", FillStyle::Transparent, LineShape::Segment, colours::Blue},
                      FillCase{"SolidBox", FillStyle::Solid, LineShape::Box, colours::Yellow},
                      FillCase{"TransparentBox", FillStyle::Transparent, LineShape::Box, colours::Blue},
                      FillCase{"FilledBoxSolid", FillStyle::Solid, LineShape::FilledBox, colours::Red},
                      FillCase{"FilledBoxTransparent", FillStyle::Transparent, LineShape::FilledBox, colours::Red}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingSurfaceTest, BoxOutlineIsInItsOwnColourAroundTheFill) {
  // The corners are given top-left then bottom-right in user units. The checks expect the outline
  // on both corner pixels and white just outside them.
  surface.Line({100, 300}, {200, 200}, colours::Black, LineShape::Box);
  const QPoint topLeft = surface.ToPixel({100, 300});
  const QPoint bottomRight = surface.ToPixel({200, 200});
  EXPECT_EQ(AtPixel(topLeft.x(), topLeft.y()), colours::Black);
  EXPECT_EQ(AtPixel(bottomRight.x(), bottomRight.y()), colours::Black);
  EXPECT_EQ(AtPixel(topLeft.x() - 1, topLeft.y()), colours::White);
  EXPECT_EQ(AtPixel(bottomRight.x() + 1, bottomRight.y() + 1), colours::White);
  EXPECT_EQ(At({150, 250}), colours::Black);  // FillColor starts black, FillStyle solid
}

// A box's outline is the pixels along its edges, in user units of one
// pixel; a box of a single pixel has none, a box one pixel wide is a line.
TEST(BoxOutlineTest, IsTheEdgePixelsOfTheBox) {
  // These include a single pixel, a one-wide column and row, and a 2 x 2 box that is all edge.
  // They also include boxes that run off the 20 x 20 surface: (-2,-3) starts off the top-left, and
  // (12,14,5,9) passes the bottom.
  const QRect boxes[] = {{5, 5, 1, 1}, {5, 5, 1, 6},   {5, 5, 6, 1},  {5, 5, 2, 2},
                         {3, 8, 7, 4}, {-2, -3, 6, 6}, {12, 14, 5, 9}};
  for (const QRect& box : boxes) {
    QtDrawingSurface surface(20, 20);
    surface.SetFillStyle(FillStyle::Transparent);
    // Adding half a unit puts each corner in the middle of the box's corner pixel.
    surface.Line({box.left() + 0.5f, box.top() + 0.5f}, {box.right() + 0.5f, box.bottom() + 0.5f}, colours::Black,
                 LineShape::Box);
    const QImage& image = surface.qImage();
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        const bool edge =
            box.contains(x, y) && (x == box.left() || x == box.right() || y == box.top() || y == box.bottom());
        // A pixel is expected black only if it lies on an edge of a box larger than one pixel. A 1
        // x 1 box stays all white, while a 5 x 1 box is black along its whole row.
        const bool expected = edge && box.width() * box.height() > 1;
        EXPECT_EQ(image.pixel(x, y) == qRgb(0, 0, 0), expected)
            << "pixel (" << x << ", " << y << ") of the box " << box.width() << " x " << box.height() << " at ("
            << box.left() << ", " << box.top() << ")";
      }
    }
  }
}

TEST_F(DrawingSurfaceTest, DottedOutlinesAlternatePixelByPixel) {
  surface.SetDrawStyle(DrawStyle::Dot);
  surface.SetFillStyle(FillStyle::Transparent);
  surface.Line({100, 200}, {300, 200}, colours::Black);
  surface.Line({100, 400}, {300, 300}, colours::Red, LineShape::Box);
  const int lineRow = surface.ToPixel({100, 200}).y();
  const int boxTop = surface.ToPixel({100, 400}).y();
  // The loop stays clear of both ends. Each pixel must differ from its right neighbour, so the
  // dots alternate on the line and on the box's top edge.
  for (int x = surface.ToPixel({101, 0}).x(); x < surface.ToPixel({299, 0}).x(); ++x) {
    EXPECT_NE(AtPixel(x, lineRow), AtPixel(x + 1, lineRow)) << "line at x " << x;
    EXPECT_NE(AtPixel(x, boxTop), AtPixel(x + 1, boxTop)) << "box top at x " << x;
  }
}

TEST_F(DrawingSurfaceTest, LinesAreOnePixelWideAndIncludeBothEnds) {
  surface.Line({100, 200}, {300, 200}, colours::Black);
  const QPoint from = surface.ToPixel({100, 200});
  const QPoint to = surface.ToPixel({300, 200});
  EXPECT_EQ(AtPixel(from.x(), from.y()), colours::Black);
  EXPECT_EQ(AtPixel(to.x(), to.y()), colours::Black);
  // The pixel past the far end stays white, as do the pixels above and below the middle of the
  // line, so the line is one pixel thick.
  EXPECT_EQ(AtPixel(to.x() + 1, to.y()), colours::White);
  EXPECT_EQ(AtPixel(from.x() + 50, from.y() - 1), colours::White);
  EXPECT_EQ(AtPixel(from.x() + 50, from.y() + 1), colours::White);
}

// The radius counts in horizontal units, so the circle is round in pixels.
TEST_F(DrawingSurfaceTest, CirclesAreRound) {
  surface.SetFillColor(colours::Red);
  surface.Circle({380, 217}, 100, colours::Red);
  const QPoint centre = surface.ToPixel({380, 217});
  auto extent = [&](int dx, int dy) {
    int steps = 0;
    while (AtPixel(centre.x() + (steps + 1) * dx, centre.y() + (steps + 1) * dy) == colours::Red) ++steps;
    return steps;
  };
  // A radius of 100 units is expected to span 100 * 757 / 761, about 99.5 pixels, in all four
  // directions, within one pixel.
  const double expected = 100 * 757.0 / 761;
  for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    EXPECT_NEAR(extent(dx, dy), expected, 1.0) << dx << "," << dy;
  }
}

TEST_F(DrawingSurfaceTest, PaintsOnlyInThePicturesColours) {
  surface.SetFillColor(colours::Yellow);
  surface.Circle({200, 200}, 37, colours::Black);
  surface.SetDrawStyle(DrawStyle::Dot);
  surface.Line({0, 0}, {761, 435}, colours::LightGrey);
  const Picture picture = surface.Image();
  // Every pixel must be one of the four colours drawn, so no blended shades may appear at the
  // circle's edge or along the dots.
  for (Colour pixel : picture.pixels) {
    ASSERT_TRUE(pixel == colours::White || pixel == colours::Yellow || pixel == colours::Black ||
                pixel == colours::LightGrey)
        << std::hex << pixel;
  }
}

// A dotted circle with a solid fill: the fill is inside, the dots in the outline's colour around it.
TEST_F(DrawingSurfaceTest, DottedCircleIsFilledInsideItsDots) {
  surface.SetDrawStyle(DrawStyle::Dot);
  surface.SetFillColor(colours::Yellow);
  surface.Circle({380, 217}, 40, colours::Blue);
  const QPoint centre = surface.ToPixel({380, 217});
  // 40 * 757 / 761 is about 39.8, which rounds to a 40-pixel radius. The top of the circle is the
  // centre pixel's column, 40 rows up.
  const int radius = static_cast<int>(std::lround(40 * 757.0 / 761));
  EXPECT_EQ(AtPixel(centre.x(), centre.y()), colours::Yellow);
  EXPECT_EQ(AtPixel(centre.x(), centre.y() - radius), colours::Blue);
  // For five rows above the outline, the pixels must stay white, so the fill does not leak past
  // it. Along the top row, only the even offsets are blue, so the dots alternate.
  for (int step = 1; step < 6; ++step) {
    EXPECT_EQ(AtPixel(centre.x(), centre.y() - radius - step), colours::White) << "fill beyond the outline";
    EXPECT_EQ(AtPixel(centre.x() + step, centre.y() - radius) == colours::Blue, step % 2 == 0) << step;
  }
}

}  // namespace
}  // namespace trajectoire::testing

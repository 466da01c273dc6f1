// The surface drawn finer than its size, as for a screen of 150% or 200% or
// a projector: every expectation is worked out here from the geometry of the
// figures, not from what the surface draws elsewhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "experiment/experiment.h"
#include "experiment/throw_motion.h"
#include "qt_surface/qt_drawing_surface.h"
#include "scene/draw_scene.h"
#include "scene/scene_area.h"

namespace trajectoire::testing {
namespace {

// Where the picture's user coordinates fall on an image `scale` times finer,
// in pixels from its top left corner, with pixel (i, j) centred at (i + 0.5, j + 0.5).
struct Magnified {
  explicit Magnified(double scale)
      : width(std::lround(kScenePixelWidth * scale)),
        height(std::lround(kScenePixelHeight * scale)),
        pen(std::max(1L, std::lround(scale))) {}

  double X(double userX) const { return userX * width / 761.0; }
  double Y(double userY) const { return (435 - userY) * height / 435.0; }
  double Length(double userUnits) const { return userUnits * width / 761.0; }

  long width;
  long height;
  long pen;  // how wide a line is, in pixels
};

constexpr double kTie = 0.01;  // pixel centres this near an edge may go either way

std::string Name(Colour colour) {
  switch (colour) {
    case colours::Black:
      return "black";
    case colours::Red:
      return "red";
    case colours::Yellow:
      return "yellow";
    case colours::Blue:
      return "blue";
    case colours::LightGrey:
      return "light grey";
    case colours::White:
      return "white";
  }
  std::ostringstream out;
  out << "colour 0x" << std::hex << colour;
  return out.str();
}

// The pixels that are not the colour expected of them, the first few named.
class Mismatches {
 public:
  void Check(int x, int y, Colour actual, Colour expected) {
    ++checked_;
    if (actual == expected) return;
    if (count_++ < 8) out_ << "\n  (" << x << ", " << y << ") is " << Name(actual) << ", not " << Name(expected);
  }
  friend std::ostream& operator<<(std::ostream& out, const Mismatches& m) {
    return out << m.count_ << " of " << m.checked_ << " pixels differ:" << m.out_.str();
  }
  bool none() const { return count_ == 0; }

 private:
  int checked_ = 0;
  int count_ = 0;
  std::ostringstream out_;
};

class ScaledSurfaceTest : public ::testing::TestWithParam<double> {
 protected:
  ScaledSurfaceTest() : at(GetParam()) {
    EXPECT_TRUE(surface.SetPixelScale(GetParam()));
    surface.Scale(kSceneUpperLeft, kSceneLowerRight);
  }

  Colour AtPixel(int x, int y) {
    const QRgb rgb = surface.qImage().pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
  }

  QtDrawingSurface surface{kScenePixelWidth, kScenePixelHeight};
  const Magnified at;
};

std::string ScaleName(const ::testing::TestParamInfo<double>& info) {
  std::ostringstream name;
  name << "Scale" << info.param;
  std::string text = name.str();
  std::replace(text.begin(), text.end(), '.', '_');
  return text;
}

using ImageSizeTest = ScaledSurfaceTest;

TEST_P(ImageSizeTest, IsTheUnscaledSizeTimesTheScaleWithTheNamedCornersOnItsCorners) {
  ASSERT_EQ(surface.qImage().width(), at.width);
  ASSERT_EQ(surface.qImage().height(), at.height);
  EXPECT_EQ(surface.ToPixel({0, 0}), QPoint(0, at.height - 1));
  EXPECT_EQ(surface.ToPixel({761, 435}), QPoint(at.width - 1, 0));

  surface.Line({0, 0}, {3, 3}, colours::Red, LineShape::FilledBox);
  surface.Line({758, 432}, {761, 435}, colours::Blue, LineShape::FilledBox);
  EXPECT_EQ(AtPixel(0, at.height - 1), colours::Red);
  EXPECT_EQ(AtPixel(at.width - 1, 0), colours::Blue);
  EXPECT_EQ(AtPixel(0, 0), colours::White);
}

INSTANTIATE_TEST_SUITE_P(Scales, ImageSizeTest, ::testing::Values(0.8, 1.5, 2.0, 1.87, 3.7), ScaleName);

using FinerThanAPixelTest = ScaledSurfaceTest;

// Yellow inside, the black outline a pen wide centred on the radius, white
// beyond: each pixel by the distance of its centre from the circle's.
TEST_P(FinerThanAPixelTest, FilledCircleIsRoundAtFullResolution) {
  const UserPoint centre{380.3f, 217.6f};
  const float radius = 50;
  surface.SetFillColor(colours::Yellow);
  surface.Circle(centre, radius, colours::Black);

  const double cx = at.X(centre.x);
  const double cy = at.Y(centre.y);
  const double inner = at.Length(radius) - at.pen / 2.0;
  const double outer = at.Length(radius) + at.pen / 2.0;
  Mismatches mismatches;
  for (int y = static_cast<int>(cy - outer) - 2; y <= cy + outer + 2; ++y) {
    for (int x = static_cast<int>(cx - outer) - 2; x <= cx + outer + 2; ++x) {
      const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (std::abs(distance - inner) < kTie || std::abs(distance - outer) < kTie) continue;
      const Colour expected = distance < inner ? colours::Yellow : distance < outer ? colours::Black : colours::White;
      mismatches.Check(x, y, AtPixel(x, y), expected);
    }
  }
  EXPECT_TRUE(mismatches.none()) << mismatches;
}

struct LineCase {
  const char* name;
  UserPoint from;
  UserPoint to;
  LineShape shape;
};

// A line or a box's outline is the exact figure widened by half a square
// pen on each side; a BF box is filled out to the same edge.
TEST_P(FinerThanAPixelTest, LinesAndBoxesAreAPenWide) {
  const LineCase cases[] = {
      {"horizontal segment", {100.2f, 200.3f}, {300.7f, 200.3f}, LineShape::Segment},
      {"vertical segment", {420.6f, 60.1f}, {420.6f, 170.8f}, LineShape::Segment},
      {"transparent box", {500.4f, 400.2f}, {700.9f, 300.6f}, LineShape::Box},
      {"filled box", {100.5f, 120.5f}, {160.1f, 60.4f}, LineShape::FilledBox},
  };
  surface.SetFillStyle(FillStyle::Transparent);
  for (const LineCase& c : cases) surface.Line(c.from, c.to, colours::Black, c.shape);

  const double half = at.pen / 2.0;
  // Whether (x, y) lies in the box from `a` to `b` widened by half a pen; undecided on its edge.
  auto inWidened = [&](double x, double y, double ax, double ay, double bx, double by) {
    const double left = std::min(ax, bx) - half, right = std::max(ax, bx) + half;
    const double top = std::min(ay, by) - half, bottom = std::max(ay, by) + half;
    return x >= left && x < right && y >= top && y < bottom;
  };
  auto nearEdge = [&](double x, double y, double ax, double ay, double bx, double by) {
    for (double edge : {std::min(ax, bx) - half, std::max(ax, bx) + half}) {
      if (std::abs(x - edge) < kTie) return true;
    }
    for (double edge : {std::min(ay, by) - half, std::max(ay, by) + half}) {
      if (std::abs(y - edge) < kTie) return true;
    }
    return false;
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const double ax = at.X(c.from.x), ay = at.Y(c.from.y), bx = at.X(c.to.x), by = at.Y(c.to.y);
    // The four edges of a box, each a segment; a segment or a filled box is one figure.
    std::vector<std::array<double, 4>> parts = {{ax, ay, bx, by}};
    if (c.shape == LineShape::Box) parts = {{ax, ay, bx, ay}, {bx, ay, bx, by}, {bx, by, ax, by}, {ax, by, ax, ay}};
    Mismatches mismatches;
    for (int y = static_cast<int>(std::min(ay, by) - half) - 2; y <= std::max(ay, by) + half + 2; ++y) {
      for (int x = static_cast<int>(std::min(ax, bx) - half) - 2; x <= std::max(ax, bx) + half + 2; ++x) {
        bool inside = false;
        bool undecided = false;
        for (const auto& [x1, y1, x2, y2] : parts) {
          inside = inside || inWidened(x + 0.5, y + 0.5, x1, y1, x2, y2);
          undecided = undecided || nearEdge(x + 0.5, y + 0.5, x1, y1, x2, y2);
        }
        if (!undecided) mismatches.Check(x, y, AtPixel(x, y), inside ? colours::Black : colours::White);
      }
    }
    EXPECT_TRUE(mismatches.none()) << mismatches;
  }
}

// How many pixels in a row are of one colour, then of the next, along a line.
std::vector<int> Runs(const std::vector<Colour>& line) {
  std::vector<int> runs;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (i == 0 || line[i] != line[i - 1]) runs.push_back(0);
    ++runs.back();
  }
  return runs;
}

// A dotted box: along its top and its left side, dots a pen long and a pen
// wide, a pen apart, the first at the box's top left corner, and nothing
// beside the band they make.
TEST_P(FinerThanAPixelTest, DottedBoxKeepsItsOnePenOnOnePenOffLook) {
  const UserPoint topLeft{100.3f, 400.2f};
  const UserPoint bottomRight{300.6f, 300.4f};
  surface.SetFillStyle(FillStyle::Transparent);
  surface.SetDrawStyle(DrawStyle::Dot);
  surface.Line(topLeft, bottomRight, colours::Red, LineShape::Box);

  // The first and last pixels whose centres lie on each band, a pen wide.
  const auto first = [&](double edge) { return static_cast<int>(std::ceil(edge - at.pen / 2.0 - 0.5)); };
  const int top = first(at.Y(topLeft.y));
  const int bottom = first(at.Y(bottomRight.y));
  const int left = first(at.X(topLeft.x));
  const int right = first(at.X(bottomRight.x));
  EXPECT_EQ(AtPixel(left, top), colours::Red) << "the first dot is at the corner";

  std::vector<Colour> topSide;
  for (int x = left; x < right; ++x) {
    topSide.push_back(AtPixel(x, top));
    for (int y = top; y < top + at.pen; ++y) ASSERT_EQ(AtPixel(x, y), topSide.back()) << "dot not a pen high at " << x;
    ASSERT_EQ(AtPixel(x, top - 1), colours::White) << "above the top at " << x;
    if (x >= left + at.pen) {  // the left side's band goes on down from there
      ASSERT_EQ(AtPixel(x, top + at.pen), colours::White) << "below the top at " << x;
    }
  }
  std::vector<Colour> leftSide;
  for (int y = top + at.pen; y < bottom; ++y) {
    leftSide.push_back(AtPixel(left, y));
    for (int x = left; x < left + at.pen; ++x)
      ASSERT_EQ(AtPixel(x, y), leftSide.back()) << "dot not a pen wide at " << y;
    ASSERT_EQ(AtPixel(left - 1, y), colours::White) << "left of the side at " << y;
    ASSERT_EQ(AtPixel(left + at.pen, y), colours::White) << "right of the side at " << y;
  }
  EXPECT_EQ(Runs(topSide).front(), at.pen) << "the first dot is whole";
  // Elsewhere the runs that meet a corner may be cut short there.
  for (const auto& [side, line] : {std::pair{"top", topSide}, std::pair{"left side", leftSide}}) {
    const std::vector<int> runs = Runs(line);
    ASSERT_GT(runs.size(), 20u) << side;
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], at.pen) << side << ", run " << i;
  }
}

struct DottedLineCase {
  const char* name;
  UserPoint from;
  UserPoint to;
};

// Whichever way it is drawn, a dotted line starts with a whole dot at its
// first end and goes on with dots and gaps a pen long.
TEST_P(FinerThanAPixelTest, DottedLinesStartWithAWholeDotWhicheverWayTheyGo) {
  const DottedLineCase cases[] = {
      {"rightwards", {100.3f, 200.2f}, {300.6f, 200.2f}},
      {"leftwards", {300.6f, 150.2f}, {100.3f, 150.2f}},
      {"downwards", {400.3f, 400.6f}, {400.3f, 250.2f}},
      {"upwards", {500.3f, 250.2f}, {500.3f, 400.6f}},
  };
  surface.SetDrawStyle(DrawStyle::Dot);
  for (const DottedLineCase& c : cases) {
    SCOPED_TRACE(c.name);
    surface.Line(c.from, c.to, colours::Black);
    const bool across = c.from.y == c.to.y;
    // Pixel centres from half a pen before the first end to half a pen after the last.
    const double start = across ? at.X(c.from.x) : at.Y(c.from.y);
    const double end = across ? at.X(c.to.x) : at.Y(c.to.y);
    const int step = end > start ? 1 : -1;
    const double middle = across ? at.Y(c.from.y) : at.X(c.from.x);
    const int line = static_cast<int>(std::floor(middle));
    std::vector<Colour> along;
    for (int i = static_cast<int>(std::floor(start - step * (at.pen / 2.0 - 0.5)));
         step * (i + 0.5 - end) < at.pen / 2.0; i += step) {
      along.push_back(across ? AtPixel(i, line) : AtPixel(line, i));
    }
    const std::vector<int> runs = Runs(along);
    ASSERT_GT(runs.size(), 20u);
    EXPECT_EQ(along.front(), colours::Black) << "starts with a dot";
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], at.pen) << "run " << i;
  }
}

// Square dots a pen wide, about two pens apart round the circle, all on it.
TEST_P(FinerThanAPixelTest, DottedCircleIsRingedWithSquareDots) {
  const UserPoint centre{380.3f, 217.6f};
  const float radius = 10;
  surface.SetFillStyle(FillStyle::Transparent);
  surface.SetDrawStyle(DrawStyle::Dot);
  surface.Circle(centre, radius, colours::Blue);

  const double cx = at.X(centre.x);
  const double cy = at.Y(centre.y);
  const double pixels = at.Length(radius);
  const int dots = static_cast<int>(std::round(std::numbers::pi * pixels / at.pen));
  int blue = 0;
  for (int y = 0; y < at.height; ++y) {
    for (int x = 0; x < at.width; ++x) {
      if (AtPixel(x, y) != colours::Blue) continue;
      ++blue;
      EXPECT_NEAR(std::hypot(x + 0.5 - cx, y + 0.5 - cy), pixels, at.pen) << x << ", " << y;
    }
  }
  EXPECT_EQ(blue, dots * at.pen * at.pen) << "dots of a pen square, none overlapping";
}

using TwiceAsFineTest = ScaledSurfaceTest;

// Magnified pixel by pixel, every 2 x 2 block on even coordinates would be
// of one colour; drawn finer, those along the edge of a circle are not.
TEST_P(TwiceAsFineTest, CircleEdgeIsNotPixelDoubled) {
  const UserPoint centre{380.3f, 217.6f};
  surface.SetFillColor(colours::Red);
  surface.Circle(centre, 60, colours::Red);

  const double cx = at.X(centre.x);
  const double cy = at.Y(centre.y);
  const double edge = at.Length(60) + at.pen / 2.0;
  int alongEdge = 0;
  int mixed = 0;
  for (int y = 0; y + 1 < at.height; y += 2) {
    for (int x = 0; x + 1 < at.width; x += 2) {
      if (std::abs(std::hypot(x + 1 - cx, y + 1 - cy) - edge) > 1) continue;
      ++alongEdge;
      const std::set<Colour> block{AtPixel(x, y), AtPixel(x + 1, y), AtPixel(x, y + 1), AtPixel(x + 1, y + 1)};
      if (block.size() > 1) ++mixed;
    }
  }
  ASSERT_GT(alongEdge, 100);
  EXPECT_GT(mixed, alongEdge / 3) << mixed << " of " << alongEdge << " blocks along the edge";
}

INSTANTIATE_TEST_SUITE_P(Scales, TwiceAsFineTest, ::testing::Values(2.0), ScaleName);

// The scene at its busiest, as a run leaves it: nothing smoothed.
TEST_P(FinerThanAPixelTest, PaintsOnlyInThePicturesColours) {
  SampleLists samples;
  ThrowMotion motion(100);
  ThrowStep step = motion.Current();
  for (; !ThrowMotion::Landed(step); step = motion.Current()) {
    if (step.isSample) samples.Append(step.t, step.xBall, step.yBall);
    motion.Advance();
  }
  DrawScene(surface, samples, {step.xCart, experiment::yStart}, {step.xBall, step.yBall});

  const std::set<Colour> palette{colours::Black, colours::Red,       colours::Yellow,
                                 colours::Blue,  colours::LightGrey, colours::White};
  std::set<Colour> seen;
  for (Colour pixel : surface.Image().pixels) seen.insert(pixel);
  for (Colour colour : seen) EXPECT_TRUE(palette.contains(colour)) << Name(colour);
  EXPECT_EQ(seen.size(), palette.size()) << "every colour of the scene is drawn";
}

INSTANTIATE_TEST_SUITE_P(Scales, FinerThanAPixelTest, ::testing::Values(1.5, 2.0, 3.7), ScaleName);

class PixelScaleChangeTest : public ::testing::Test {
 protected:
  PixelScaleChangeTest() { surface.Scale(kSceneUpperLeft, kSceneLowerRight); }

  QtDrawingSurface surface{kScenePixelWidth, kScenePixelHeight};
};

// What is on the image stays there, magnified; back at 1 it is as it was.
TEST_F(PixelScaleChangeTest, KeepsThePictureMagnifiedUntilItIsDrawnAgain) {
  surface.SetFillColor(colours::Yellow);
  surface.Circle({200, 200}, 37, colours::Black);
  surface.Line({400, 100}, {500, 150}, colours::Blue, LineShape::FilledBox);
  const Picture before = surface.Image();

  ASSERT_TRUE(surface.SetPixelScale(2));
  const Picture magnified = surface.Image();
  ASSERT_EQ(magnified.width, 2 * before.width);
  Mismatches mismatches;
  for (int y = 0; y < magnified.height; ++y) {
    for (int x = 0; x < magnified.width; ++x) mismatches.Check(x, y, magnified.At(x, y), before.At(x / 2, y / 2));
  }
  EXPECT_TRUE(mismatches.none()) << mismatches;

  ASSERT_TRUE(surface.SetPixelScale(1));
  EXPECT_EQ(surface.Image(), before);
}

// Back at 1, the surface draws as one that never left it: same coordinates, one-pixel lines.
TEST_F(PixelScaleChangeTest, BackAtOneDrawsAsBefore) {
  QtDrawingSurface unscaled(kScenePixelWidth, kScenePixelHeight);
  unscaled.Scale(kSceneUpperLeft, kSceneLowerRight);
  ASSERT_TRUE(surface.SetPixelScale(2.5));
  ASSERT_TRUE(surface.SetPixelScale(1));
  for (QtDrawingSurface* each : {&surface, &unscaled}) {
    each->Cls();
    each->SetFillColor(colours::Red);
    each->Circle({300, 200}, 40, colours::Black);
    each->SetDrawStyle(DrawStyle::Dot);
    each->Line({100, 100}, {600, 300}, colours::Blue, LineShape::Box);
  }
  EXPECT_EQ(surface.Image(), unscaled.Image());
}

TEST_F(PixelScaleChangeTest, RefusesScalesThatAreNotPositiveNumbersWithinTheLimit) {
  surface.Line({100, 100}, {200, 200}, colours::Red, LineShape::FilledBox);
  const Picture before = surface.Image();
  for (double scale : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       QtDrawingSurface::kMaxPixelScale + 0.01}) {
    EXPECT_FALSE(surface.SetPixelScale(scale)) << scale;
    EXPECT_EQ(surface.pixelScale(), 1) << scale;
    EXPECT_EQ(surface.Image(), before) << scale;
  }
}

// A picture drawn, then magnified: Cls must not leave any of it.
TEST_F(PixelScaleChangeTest, ClsClearsWhatWasMagnified) {
  surface.SetFillColor(colours::Yellow);
  surface.Circle({200, 200}, 37, colours::Black);
  ASSERT_TRUE(surface.SetPixelScale(1.5));
  surface.Cls();
  const Picture cleared = surface.Image();
  EXPECT_EQ(cleared.pixels, std::vector<Colour>(cleared.pixels.size(), colours::White));
}

using ChangedAreasTest = ScaledSurfaceTest;

// The areas the surface hands over hold every pixel that changed, whatever
// was drawn or cleared: a pixel left out would never reach the screen.
TEST_P(ChangedAreasTest, HoldEveryPixelThatChanged) {
  const struct {
    const char* name;
    std::function<void(QtDrawingSurface&)> draw;
  } steps[] = {
      {"filled circle",
       [](QtDrawingSurface& s) {
         s.SetFillColor(colours::Yellow);
         s.Circle({200.4f, 200.7f}, 37, colours::Black);
       }},
      {"dotted circles, one cut by the edge",
       [](QtDrawingSurface& s) {
         s.SetDrawStyle(DrawStyle::Dot);
         s.Circle({400, 100}, 10, colours::Blue);
         s.Circle({3, 432}, 20, colours::Blue);
       }},
      {"dotted and solid segments",
       [](QtDrawingSurface& s) {
         s.Line({10, 20}, {700, 300}, colours::LightGrey);
         s.SetDrawStyle(DrawStyle::Solid);
         s.Line({700, 20}, {100, 400}, colours::Red);
         s.Line({0, 30}, {761, 30}, colours::Black);
       }},
      {"boxes",
       [](QtDrawingSurface& s) {
         s.Line({300, 300}, {380, 276}, colours::Yellow, LineShape::FilledBox);
         s.Line({300, 300}, {380, 276}, colours::Black, LineShape::Box);
         s.SetDrawStyle(DrawStyle::Dot);
         s.Line({10, 62}, {90, 38}, colours::Black, LineShape::Box);
       }},
      {"Cls", [](QtDrawingSurface& s) { s.Cls(); }},
      {"more shapes than the areas keep apart",
       [](QtDrawingSurface& s) {
         for (int i = 0; i < 700; ++i)
           s.Line({i % 700 + 30.0f, i % 400 + 10.0f}, {i % 700 + 33.0f, i % 400 + 13.0f}, colours::Red,
                  LineShape::FilledBox);
       }},
      {"Cls after them", [](QtDrawingSurface& s) { s.Cls(); }},
  };
  surface.TakeChangedAreas();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    const Picture before = surface.Image();
    step.draw(surface);
    const std::vector<QRect> areas = surface.TakeChangedAreas();
    const Picture after = surface.Image();
    ASSERT_NE(after, before) << "the step draws something";
    std::vector<bool> inArea(after.pixels.size(), false);
    for (const QRect& area : areas) {
      const QRect inside = area & QRect(0, 0, after.width, after.height);
      for (int y = inside.top(); y <= inside.bottom(); ++y) {
        std::fill_n(inArea.begin() + y * after.width + inside.left(), inside.width(), true);
      }
    }
    Mismatches outside;
    for (int y = 0; y < after.height; ++y) {
      for (int x = 0; x < after.width; ++x) {
        if (!inArea[y * after.width + x]) outside.Check(x, y, after.At(x, y), before.At(x, y));
      }
    }
    EXPECT_TRUE(outside.none()) << "changed outside the areas: " << outside;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ChangedAreasTest, ::testing::Values(1.0, 1.5, 2.0, 3.7), ScaleName);

}  // namespace
}  // namespace trajectoire::testing

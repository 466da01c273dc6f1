// A picture drawn anew at every time step, as a run draws it: the surface
// must name every pixel that changed from one look to the next, and only
// what the figures that changed can have touched.

#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <vector>

#include "qt_surface/qt_drawing_surface.h"
#include "scene/scene_area.h"

namespace trajectoire::testing {
namespace {

constexpr std::uint32_t kSeed = 20250611;

struct Drawing {
  enum class Kind { Circle, Segment, Box, FilledBox, Text } kind;
  UserPoint a;
  UserPoint b;
  float radius;
  Colour colour;
  Colour fillColour;
  FillStyle fillStyle;
  DrawStyle drawStyle;
  const char* text;

  void On(QtDrawingSurface& surface) const {
    surface.SetFillColor(fillColour);
    surface.SetFillStyle(fillStyle);
    surface.SetDrawStyle(drawStyle);
    switch (kind) {
      case Kind::Circle:
        surface.Circle(a, radius, colour);
        break;
      case Kind::Segment:
        surface.Line(a, b, colour);
        break;
      case Kind::Box:
        surface.Line(a, b, colour, LineShape::Box);
        break;
      case Kind::FilledBox:
        surface.Line(a, b, colour, LineShape::FilledBox);
        break;
      case Kind::Text:
        surface.Print(a, text, radius / 2, colour);
        break;
    }
  }
};

class RandomPictures {
 public:
  explicit RandomPictures(std::uint32_t seed) : random_(seed) {}

  Drawing AnyDrawing() {
    static constexpr Colour kColours[] = {colours::Black,       colours::Red,       colours::Yellow,
                                          colours::Blue,        colours::LightGrey, colours::DarkOrange,
                                          colours::BluishGreen, colours::Purple};
    static constexpr const char* kTexts[] = {"40 /s", "v", "vx, vy", "Δv", "Wg"};
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); };
    auto at = [&] {
      return UserPoint{std::uniform_real_distribution<float>(-20, 780)(random_),
                       std::uniform_real_distribution<float>(-20, 455)(random_)};
    };
    const UserPoint a = at();
    const UserPoint b = pick(3) == 0 ? UserPoint{a.x, at().y} : at();
    return Drawing{static_cast<Drawing::Kind>(pick(5)),
                   a,
                   b,
                   std::uniform_real_distribution<float>(0, 60)(random_),
                   kColours[pick(8)],
                   kColours[pick(8)],
                   pick(2) ? FillStyle::Solid : FillStyle::Transparent,
                   pick(2) ? DrawStyle::Solid : DrawStyle::Dot,
                   kTexts[pick(5)]};
  }

  // The last picture with a few figures changed, a few gone and a few new.
  std::vector<Drawing> Next(std::vector<Drawing> picture) {
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(random_); };
    for (Drawing& drawing : picture) {
      if (chance(0.05)) drawing = AnyDrawing();
    }
    if (!picture.empty() && chance(0.3)) picture.resize(picture.size() - 1 - picture.size() / 4);
    while (picture.size() < 8 || chance(0.3)) picture.push_back(AnyDrawing());
    return picture;
  }

  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

 private:
  std::mt19937 random_;
};

// The pixels that changed since `before` outside the given areas.
std::string ChangedOutside(const Picture& before, const Picture& after, const std::vector<QRect>& areas) {
  std::vector<bool> inArea(after.pixels.size(), false);
  for (const QRect& area : areas) {
    const QRect inside = area & QRect(0, 0, after.width, after.height);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      std::fill_n(inArea.begin() + y * after.width + inside.left(), inside.width(), true);
    }
  }
  std::ostringstream out;
  int outside = 0;
  for (int y = 0; y < after.height; ++y) {
    for (int x = 0; x < after.width; ++x) {
      if (inArea[y * after.width + x] || after.At(x, y) == before.At(x, y)) continue;
      if (outside++ < 5) out << " (" << x << ", " << y << ")";
    }
  }
  return outside == 0 ? "" : std::to_string(outside) + " pixels, among them" + out.str();
}

// The image's pixels read straight from it: Image() copies only what the
// surface says changed, so it cannot be the check of what changed.
Picture PixelsOf(const QImage& image) {
  Picture picture{image.width(), image.height(), {}};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = image.pixel(x, y);
      picture.pixels.push_back(RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)));
    }
  }
  return picture;
}

constexpr UserPoint kRemappedUpperLeft{-30, 450};
constexpr UserPoint kRemappedLowerRight{800, -10};

class RedrawnPictureTest : public ::testing::TestWithParam<double> {
 protected:
  RedrawnPictureTest() {
    surface.SetPixelScale(GetParam());
    surface.Scale(kSceneUpperLeft, kSceneLowerRight);
  }

  void Draw(const std::vector<Drawing>& picture) {
    surface.Cls();
    for (const Drawing& drawing : picture) drawing.On(surface);
  }

  // Switches between the picture box's user coordinates and others, turned over.
  void Remap(bool& remapped) {
    remapped = !remapped;
    surface.Scale(remapped ? kRemappedUpperLeft : kSceneUpperLeft, remapped ? kRemappedLowerRight : kSceneLowerRight);
  }

  // The first `count` figures painted one by one on a new white image: what
  // the surface must show, however little of it it paints again. Drawn right
  // after its coordinates are named, a surface paints each figure as it comes.
  Picture PaintedAtOnce(const std::vector<Drawing>& picture, std::size_t count, bool remapped = false) const {
    QtDrawingSurface whole(kScenePixelWidth, kScenePixelHeight);
    whole.SetPixelScale(GetParam());
    whole.Scale(remapped ? kRemappedUpperLeft : kSceneUpperLeft, remapped ? kRemappedLowerRight : kSceneLowerRight);
    for (std::size_t i = 0; i < count; ++i) picture[i].On(whole);
    return PixelsOf(whole.qImage());
  }

  QtDrawingSurface surface{kScenePixelWidth, kScenePixelHeight};
};

TEST_P(RedrawnPictureTest, APictureDrawnAgainAsItWasChangesNothing) {
  RandomPictures random(kSeed);
  const std::vector<Drawing> picture = random.Next({});
  Draw(picture);
  surface.TakeChangedAreas();
  Draw(picture);
  EXPECT_TRUE(surface.TakeChangedAreas().empty());
}

// One pixel a unit: a figure moved by a tenth of a pixel covers the same
// pixels, and is not painted again.
TEST(SubpixelMoveTest, AFigureThatStaysOnItsPixelsChangesNothing) {
  QtDrawingSurface surface(100, 100);
  const auto draw = [&](float shift) {
    surface.Cls();
    surface.Circle({30.5f + shift, 40.5f}, 10, colours::Red);
    surface.Line({10.5f + shift, 80.5f}, {90.5f + shift, 70.5f}, colours::Black);
    surface.Print({5.5f + shift, 95.5f}, "v", 12, colours::Purple);
  };
  draw(0);
  surface.TakeChangedAreas();
  draw(0.1f);
  EXPECT_TRUE(surface.TakeChangedAreas().empty());
  draw(1);
  EXPECT_FALSE(surface.TakeChangedAreas().empty());
}

// Past the figures a picture keeps, the rest still count: one moved there
// is seen, and Cls clears them all.
TEST_P(RedrawnPictureTest, APictureOfMoreFiguresThanAreKeptIsStillSeenWhole) {
  std::vector<Drawing> picture;
  for (std::size_t i = 0; i < ChangeTracker::kMaxFigures + 100; ++i) {
    const float x = 20.0f + i % 700;
    const float y = 20.0f + i / 700 * 50;
    picture.push_back(Drawing{Drawing::Kind::FilledBox,
                              {x, y},
                              {x + 2, y + 2},
                              0,
                              colours::Blue,
                              colours::Blue,
                              FillStyle::Solid,
                              DrawStyle::Solid,
                              nullptr});
  }
  Draw(picture);
  surface.TakeChangedAreas();
  const Picture before = surface.Image();
  picture.back().a.y += 30;
  picture.back().b.y += 30;
  Draw(picture);
  EXPECT_EQ(ChangedOutside(before, surface.Image(), surface.TakeChangedAreas()), "");
  EXPECT_EQ(ChangedOutside(PaintedAtOnce(picture, picture.size()), PixelsOf(surface.qImage()), {}), "");

  surface.Cls();
  const Picture cleared = surface.Image();
  EXPECT_EQ(std::count(cleared.pixels.begin(), cleared.pixels.end(), colours::White),
            static_cast<std::ptrdiff_t>(cleared.pixels.size()));
}

// Cls paints white all that any picture painted, with whatever figures,
// styles and colours, some of them off the edges.
TEST_P(RedrawnPictureTest, ClsLeavesNothingOfAnyPicture) {
  RandomPictures random(kSeed);
  std::vector<Drawing> picture;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    picture = random.Next(picture);
    Draw(picture);
    surface.Cls();
    const Picture cleared = surface.Image();
    const auto left = std::count_if(cleared.pixels.begin(), cleared.pixels.end(),
                                    [](Colour pixel) { return pixel != colours::White; });
    ASSERT_EQ(left, 0) << "pixels not painted white";
  }
}

// Pictures one after the other, each a little changed from the last, looked
// at after some of them, or halfway through, and now and then remapped or
// made finer. Image() is looked at as often, and at other times, and gives
// the pixels as they are.
TEST_P(RedrawnPictureTest, EveryPixelThatChangedIsInTheAreasHandedOver) {
  SCOPED_TRACE("seed " + std::to_string(kSeed));
  RandomPictures random(kSeed);
  std::vector<Drawing> picture;
  bool remapped = false;
  Picture looked = PixelsOf(surface.qImage());
  surface.TakeChangedAreas();
  const auto copyIsTrue = [&] { return surface.Image() == PixelsOf(surface.qImage()); };
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    picture = random.Next(picture);
    surface.Cls();
    for (std::size_t i = 0; i < picture.size(); ++i) {
      picture[i].On(surface);
      if (random.Chance(0.02)) {
        ASSERT_TRUE(copyIsTrue()) << "Image() halfway through a picture";
      }
      if (random.Chance(0.02)) {
        const Picture now = PixelsOf(surface.qImage());
        ASSERT_EQ(ChangedOutside(looked, now, surface.TakeChangedAreas()), "") << "halfway through a picture";
        looked = now;
      }
    }
    if (random.Chance(0.15)) Remap(remapped);
    if (random.Chance(0.03)) surface.SetPixelScale(surface.pixelScale() == 1 ? 1.5 : 1);
    if (random.Chance(0.3)) {
      ASSERT_TRUE(copyIsTrue()) << "Image() after a picture";
    }
    if (random.Chance(0.6)) {
      const Picture now = PixelsOf(surface.qImage());
      ASSERT_EQ(ChangedOutside(looked, now, surface.TakeChangedAreas()), "");
      looked = now;
    }
  }
}

// Pictures one after the other, each a little changed from the last, in
// either mapping, looked at after some of them or halfway through: the
// surface paints again only where figures changed, and shows each pixel as
// painting every figure would.
TEST_P(RedrawnPictureTest, ShowsWhatPaintingEveryFigureInOrderWould) {
  SCOPED_TRACE("seed " + std::to_string(kSeed + 1));
  RandomPictures random(kSeed + 1);
  std::vector<Drawing> picture;
  bool remapped = false;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    picture = random.Next(picture);
    surface.Cls();
    for (std::size_t i = 0; i < picture.size(); ++i) {
      picture[i].On(surface);
      if (random.Chance(0.02)) {
        ASSERT_EQ(ChangedOutside(PaintedAtOnce(picture, i + 1, remapped), PixelsOf(surface.qImage()), {}), "")
            << "halfway through a picture, after " << i + 1 << " figures";
      }
    }
    if (random.Chance(0.5)) {
      ASSERT_EQ(ChangedOutside(PaintedAtOnce(picture, picture.size(), remapped), PixelsOf(surface.qImage()), {}), "");
    }
    if (random.Chance(0.1)) Remap(remapped);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, RedrawnPictureTest, ::testing::Values(1.0, 1.5, 2.0), [](const auto& info) {
  return info.param == 1 ? "Scale1" : info.param == 2 ? "Scale2" : "Scale1_5";
});

}  // namespace
}  // namespace trajectoire::testing

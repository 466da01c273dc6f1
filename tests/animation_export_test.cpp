#include "animation_export/animation_export.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QScrollBar>
#include <chrono>
#include <numeric>
#include <string_view>

#include "main_window/main_window.h"
#include "picture_files/animated_gif.h"
#include "picture_files/picture_changes.h"
#include "qt_surface/qt_drawing_surface.h"
#include "run/animation_recorder.h"
#include "run/frame_timing.h"
#include "scene/draw_scene.h"
#include "scene/scene_area.h"
#include "support/animated_gif_decoding.h"
#include "support/lesson_picture.h"
#include "support/picture_difference.h"
#include "support/run_so_far.h"

namespace trajectoire::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kSlot{10};

// What a real run lands on: the window, unpaced, with the scroll bar at `speed`.
Picture LandedPicture(int speed) {
  MainWindow form{milliseconds{0}};
  form.findChild<QScrollBar*>(QStringLiteral("HscSpeed"))->setValue(speed);
  form.findChild<QAbstractButton*>(QStringLiteral("cmdRun"))->click();
  return form.surface().Image();
}

// A run's first step: the cart at the start with the ball in it, and the
// first sample, taken there, already on the trail.
Picture FirstPictureOfARun() {
  QtDrawingSurface surface(kScenePixelWidth, kScenePixelHeight);
  surface.Scale(kSceneUpperLeft, kSceneLowerRight);
  SampleLists samples;
  samples.Append(0, 50, 55);
  DrawScene(surface, samples, {50, 50}, {50, 55});
  return surface.Image();
}

Colour AtUser(const Picture& picture, UserPoint point) {
  QtDrawingSurface geometry(kScenePixelWidth, kScenePixelHeight);
  geometry.Scale(kSceneUpperLeft, kSceneLowerRight);
  const QPoint pixel = geometry.ToPixel(point);
  return picture.At(pixel.x(), pixel.y());
}

const RecordingProgress kNeverCancel = [](int, int) { return true; };

// Figures worked out from the motion: the landing step of each speed, a
// frame every 1/24 s of 10 ms steps until the landing step appears (step L
// appears at L x 10 ms, after ceil(L x 0.24) frames), then the landed picture.
// A frame taken less than 2 cs before the landing is left out: at 10 the one
// at 166.7 cs (167 against 167), at 100 the one at 1666.7 (1667 against 1668).
struct RunCase {
  int speed;
  int steps;
  int frames;
  int landingCentiseconds;  // when the landing step appears on screen
};

class AnimationRecorderTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(AnimationRecorderTest, TakesTwentyFourFramesASecondAndEndsOnTheLandedPicture) {
  const RunCase c = GetParam();
  QtDrawingSurface surface(kScenePixelWidth, kScenePixelHeight);
  std::vector<int> delays;
  Picture first;
  Picture last;
  const auto keep = [&](const Picture& frame, int delay) {
    if (delays.empty()) first = frame;
    last = frame;
    delays.push_back(delay);
  };
  int progressCalls = 0;
  const auto progress = [&](int done, int count) {
    EXPECT_EQ(done, progressCalls++);
    EXPECT_EQ(count, c.steps);
    return true;
  };
  ASSERT_TRUE(RecordRun(surface, c.speed, kSlot, keep, progress));

  EXPECT_EQ(progressCalls, c.steps) << "one report at the start of every step";
  ASSERT_EQ(static_cast<int>(delays.size()), c.frames);
  EXPECT_EQ(delays.back(), 200) << "the landed picture is held 2 s";
  const int beforeLast = std::accumulate(delays.begin(), delays.end() - 1, 0);
  EXPECT_EQ(beforeLast, c.landingCentiseconds) << "the landed picture shows when it does on screen";
  for (std::size_t i = 0; i + 2 < delays.size(); ++i) {
    ASSERT_TRUE(delays[i] == 4 || delays[i] == 5) << "frame " << i << " shows for " << delays[i] << " cs";
  }
  EXPECT_GE(delays[delays.size() - 2], kShortestFrameCentiseconds) << "the frame before the landed picture";
  EXPECT_TRUE(SamePixels(FirstPictureOfARun(), first));
  EXPECT_EQ(AtUser(first, {12, 50}), colours::Yellow) << "the cart at its start";
  EXPECT_TRUE(SamePixels(LandedPicture(c.speed), last));
  EXPECT_EQ(AtUser(last, {717, 50}), colours::Yellow) << "the cart where the ball lands";
}

INSTANTIATE_TEST_SUITE_P(Speeds, AnimationRecorderTest,
                         ::testing::Values(RunCase{10, 168, 41, 167}, RunCase{100, 1669, 401, 1668},
                                           RunCase{1000, 16678, 4004, 16677}),
                         [](const auto& info) { return "At" + std::to_string(info.param.speed); });

std::size_t HashOf(const Picture& picture) {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * sizeof(Colour)));
}

// Every frame of a real run, through the encoder and back through giflib's
// decoder, is the very picture recorded.
TEST(AnimatedGifOfARunTest, DecodesToEveryFrameRecordedWithItsDelay) {
  QtDrawingSurface surface(kScenePixelWidth, kScenePixelHeight);
  AnimatedGifEncoder gif(kScenePixelWidth, kScenePixelHeight);
  std::vector<std::size_t> hashes;
  std::vector<int> delays;
  const auto encode = [&](const Picture& frame, int delay) {
    gif.AddFrame(frame, delay);
    const std::size_t hash = HashOf(frame);
    if (!hashes.empty() && hashes.back() == hash) {
      delays.back() += delay;  // the same picture again
    } else {
      hashes.push_back(hash);
      delays.push_back(delay);
    }
  };
  ASSERT_TRUE(RecordRun(surface, 100, kSlot, encode, kNeverCancel));

  std::vector<std::size_t> decodedHashes;
  const DecodedAnimation decoded =
      DecodeAnimatedGif(gif.Finish(), [&](const Picture& picture) { decodedHashes.push_back(HashOf(picture)); });
  EXPECT_EQ(decodedHashes, hashes);
  std::vector<int> decodedDelays;
  for (const DecodedFrame& frame : decoded.frames) decodedDelays.push_back(frame.delayCentiseconds);
  EXPECT_EQ(decodedDelays, delays);
}

std::string Describe(PixelRect rect) {
  return std::to_string(rect.width) + " x " + std::to_string(rect.height) + " at (" + std::to_string(rect.left) + ", " +
         std::to_string(rect.top) + ")";
}

// Each frame comes with where it changed since the frame handed over before,
// across the frame before the landing that is left out at these speeds; the
// export, which hands the encoder those rectangles, writes the bytes of the
// same frames compared whole.
TEST(AnimatedGifOfARunTest, EachFrameComesWithARectangleHoldingWhereItChanged) {
  for (const int speed : {10, 100}) {
    SCOPED_TRACE("at " + std::to_string(speed));
    QtDrawingSurface surface(kScenePixelWidth, kScenePixelHeight);
    AnimatedGifEncoder comparedWhole(kScenePixelWidth, kScenePixelHeight);
    Picture before;
    int frame = 0;
    const ChangedFrameSink check = [&](const Picture& picture, int delay, PixelRect changed) {
      if (frame == 0) {
        EXPECT_EQ(changed, WholeOf(picture)) << "the first frame is new everywhere";
      } else {
        const PixelRect exact = ChangesWithin(before, picture, WholeOf(picture)).rect;
        EXPECT_TRUE(exact.Empty() || Within(exact, changed) == exact)
            << "frame " << frame << " changed in " << Describe(exact) << ", handed over with " << Describe(changed);
      }
      before = picture;
      ++frame;
      comparedWhole.AddFrame(picture, delay);
    };
    SceneRenderer plainScene;
    ASSERT_TRUE(RecordRun(surface, speed, kSlot, check, kNeverCancel, plainScene));
    const auto exported = ExportAnimation(speed, kNeverCancel);
    ASSERT_TRUE(exported.has_value());
    EXPECT_TRUE(*exported == comparedWhole.Finish()) << "the export differs from its frames compared whole";
  }
}

class ExportedAnimationTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(ExportedAnimationTest, IsALoopingGifOfTheWholeRunAtItsPaceOnScreen) {
  const RunCase c = GetParam();
  const auto bytes = ExportAnimation(c.speed, kNeverCancel);
  ASSERT_TRUE(bytes.has_value());
  Picture first;
  Picture last;
  const DecodedAnimation decoded = DecodeAnimatedGif(*bytes, [&](const Picture& picture) {
    if (first.pixels.empty()) first = picture;
    last = picture;
  });
  EXPECT_EQ(decoded.width, kScenePixelWidth);
  EXPECT_EQ(decoded.height, kScenePixelHeight);
  EXPECT_EQ(decoded.loopCount, 0) << "loops forever";
  ASSERT_GE(decoded.frames.size(), 2u);
  // Frames that show the same picture as the one before are folded into it.
  EXPECT_LE(static_cast<int>(decoded.frames.size()), c.frames);
  EXPECT_GE(static_cast<int>(decoded.frames.size()), c.frames / 2);
  int beforeLast = 0;
  for (std::size_t i = 0; i + 1 < decoded.frames.size(); ++i) beforeLast += decoded.frames[i].delayCentiseconds;
  // Each of the run's steps is shown for 10 ms on screen.
  EXPECT_NEAR(beforeLast, c.steps, c.steps * 0.02) << "centiseconds before the landed picture";
  EXPECT_GE(decoded.frames.back().delayCentiseconds, 200) << "the landed picture is held 2 s";
  // Players show a frame of 0 or 1 cs for 10 cs: none may be that short, and
  // leaving such a frame out keeps the animation's length.
  for (std::size_t i = 0; i < decoded.frames.size(); ++i) {
    EXPECT_GE(decoded.frames[i].delayCentiseconds, kShortestFrameCentiseconds) << "frame " << i;
  }
  EXPECT_EQ(beforeLast + decoded.frames.back().delayCentiseconds, c.landingCentiseconds + 200)
      << "the landing's instant and the 2 s after it";
  EXPECT_TRUE(SamePixels(FirstPictureOfARun(), first));
  EXPECT_TRUE(SamePixels(LandedPicture(c.speed), last));
  if (c.speed == 100) {
    EXPECT_LE(bytes->size(), 300u * 1024) << "bytes at 100 steps per simulated second";
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, ExportedAnimationTest,
                         ::testing::Values(RunCase{10, 168, 41, 167}, RunCase{100, 1669, 401, 1668},
                                           RunCase{1000, 16678, 4004, 16677}),
                         [](const auto& info) { return "At" + std::to_string(info.param.speed); });

TEST(AnimatedGifOfARunTest, ShowsTheThrowAsTheLessonsToolsDrawIt) {
  const LessonTools tools{ViewFrame::Cart, true, true, true};
  const auto bytes = ExportAnimation(10, tools, kNeverCancel);
  ASSERT_TRUE(bytes.has_value());
  Picture first;
  Picture last;
  DecodeAnimatedGif(*bytes, [&](const Picture& picture) {
    if (first.pixels.empty()) first = picture;
    last = picture;
  });
  EXPECT_TRUE(SamePixels(LessonPicture(tools, RunUntil(10, 0)), first));
  EXPECT_TRUE(SamePixels(LessonPicture(tools, RunUntil(10, kLanding)), last));
  EXPECT_FALSE(SamePixels(LandedPicture(10), last)) << "the tools are on the picture";
}

TEST(AnimatedGifOfARunTest, CancellingStopsTheRunAndGivesNothing) {
  for (const int cancelAt : {0, 250, 1668}) {
    QtDrawingSurface surface(kScenePixelWidth, kScenePixelHeight);
    const Picture blank = surface.Image();
    int lastReported = -1;
    const auto cancel = [&](int done, int) {
      EXPECT_LT(lastReported, cancelAt) << "reported after cancelling at step " << cancelAt;
      lastReported = done;
      return done < cancelAt;
    };
    EXPECT_FALSE(RecordRun(
        surface, 100, kSlot, [](const Picture&, int) {}, cancel))
        << "cancelled at " << cancelAt;
    EXPECT_EQ(lastReported, cancelAt);
    if (cancelAt == 0) {
      EXPECT_TRUE(SamePixels(blank, surface.Image())) << "a step was drawn after cancelling";
    }
    if (cancelAt == 1668) {
      EXPECT_FALSE(SamePixels(LandedPicture(100), surface.Image())) << "the landing step was drawn";
    }
  }
  EXPECT_FALSE(ExportAnimation(100, [](int done, int) { return done < 250; }).has_value());
}

TEST(AnimatedGifOfARunTest, RefusesASpeedTheScrollBarCannotGiveOrAnEmptySlot) {
  QtDrawingSurface surface(kScenePixelWidth, kScenePixelHeight);
  const auto ignore = [](const Picture&, int) {};
  for (const int speed : {0, 9, 1001, -100}) {
    EXPECT_THROW(RecordRun(surface, speed, kSlot, ignore, kNeverCancel), std::invalid_argument) << speed;
    EXPECT_THROW(ExportAnimation(speed, kNeverCancel), std::invalid_argument) << speed;
  }
  EXPECT_THROW(RecordRun(surface, 100, milliseconds{0}, ignore, kNeverCancel), std::invalid_argument);
}

}  // namespace
}  // namespace trajectoire::testing

/*
 * Tests recording a run of the throw as an animation. RecordRun plays the run on a surface at a
 * given speed: before each step it asks a progress callback whether to go on, and it hands each
 * frame, with its delay in centiseconds, to a sink. RecordRunAsGif turns those frames into GIF
 * bytes. The tests check the frame timings against the figures in RunCase. They compare the first
 * frame with the opening scene drawn directly, and the last frame with what the main window shows
 * after its Run button is clicked. They also decode the GIF back to check every picture and delay,
 * and check cancellation and the refusal of bad arguments.
 */
#include "animation_recorder.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QScrollBar>
#include <chrono>
#include <numeric>
#include <string_view>

#include "animated_gif_decoding.h"
#include "draw_scene.h"
#include "main_form.h"
#include "picture_area.h"
#include "picture_difference.h"
#include "picture_files/animated_gif.h"
#include "qt_drawing_surface.h"

namespace trajectoire::testing {
namespace {

using std::chrono::milliseconds;

// The pace handed to RecordRun: one step per 10 ms, so a 4 cs frame spans 4 steps.
constexpr milliseconds kSlot{10};

// What a real run lands on: the window, unpaced, with the scroll bar at `speed`.
Picture LandedPicture(int speed) {
  MainForm form{milliseconds{0}};
  // findChild returns null when no child has that object name, so renaming the scroll bar or the
  // button in the form makes these lines dereference null.
  form.findChild<QScrollBar*>(QStringLiteral("HscSpeed"))->setValue(speed);
  form.findChild<QAbstractButton*>(QStringLiteral("cmdRun"))->click();
  return form.surface().Image();
}

// A run's first step: the cart at the start with the ball in it, and the
// first sample, taken there, already on the trail.
Picture FirstPictureOfARun() {
  QtDrawingSurface surface(kDrawingWidth, kDrawingHeight);
  // Uses the same scaling as the recorder's surface, so the two pictures can be compared pixel for
  // pixel.
  surface.Scale(kUpperLeft, kLowerRight);
  SampleLists samples;
  samples.Append(50, 55);
  DrawScene(surface, samples, 50, 50, 50, 55);
  return surface.Image();
}

Colour AtUser(const Picture& picture, UserPoint point) {
  // This surface is used only for its scaling, to turn a user point into the pixel to read. For
  // example, {12, 50} is where the cart starts.
  QtDrawingSurface geometry(kDrawingWidth, kDrawingHeight);
  geometry.Scale(kUpperLeft, kLowerRight);
  const QPoint pixel = geometry.ToPixel(point);
  return picture.At(pixel.x(), pixel.y());
}

// Returns true for every report, so the run always goes on to the landing.
const RecordingProgress kNeverCancel = [](int, int) { return true; };

// Figures worked out from the motion: the landing step of each speed, a
// frame every 4 steps of 10 ms until the landing step appears, then the
// landed picture.
struct RunCase {
  int speed;
  // How many progress reports the run makes, one per step.
  int steps;
  // How many frames the sink receives, the held landed picture included.
  int frames;
  int landingCentiseconds;  // when the landing step appears on screen
};

class AnimationRecorderTest : public ::testing::TestWithParam<RunCase> {};

// At speed 10 there are 43 frames: 41 of 4 cs make 164 cs, one closing frame brings the sum to
// within 1 cs of 167, and the landed picture follows for 200 cs.
TEST_P(AnimationRecorderTest, TakesAFrameEvery40MillisecondsAndEndsOnTheLandedPicture) {
  const RunCase c = GetParam();
  QtDrawingSurface surface(kDrawingWidth, kDrawingHeight);
  std::vector<int> delays;
  Picture first;
  Picture last;
  const auto keep = [&](const Picture& frame, int delay) {
    if (delays.empty()) first = frame;
    last = frame;
    delays.push_back(delay);
  };
  int progressCalls = 0;
  // The reports must count up from 0 with no gap, and each must give the same total.
  const auto progress = [&](int done, int count) {
    EXPECT_EQ(done, progressCalls++);
    EXPECT_EQ(count, c.steps);
    return true;
  };
  // True means the run was not cancelled.
  ASSERT_TRUE(RecordRun(surface, c.speed, kSlot, keep, progress));

  EXPECT_EQ(progressCalls, c.steps) << "one report at the start of every step";
  ASSERT_EQ(static_cast<int>(delays.size()), c.frames);
  EXPECT_EQ(delays.back(), 200) << "the landed picture is held 2 s";
  const int beforeLast = std::accumulate(delays.begin(), delays.end() - 1, 0);
  EXPECT_NEAR(beforeLast, c.landingCentiseconds, 1);
  // Only the last two frames are left out: the closing frame, whose length makes up the remainder,
  // and the held landed picture.
  for (std::size_t i = 0; i + 2 < delays.size(); ++i) ASSERT_EQ(delays[i], 4) << "frame " << i;
  EXPECT_TRUE(SamePixels(FirstPictureOfARun(), first));
  EXPECT_EQ(AtUser(first, {12, 50}), colours::Yellow) << "the cart at its start";
  EXPECT_TRUE(SamePixels(LandedPicture(c.speed), last));
  EXPECT_EQ(AtUser(last, {717, 50}), colours::Yellow) << "the cart where the ball lands";
}

// The name generator gives each case a test name such as At10.
INSTANTIATE_TEST_SUITE_P(Speeds, AnimationRecorderTest,
                         ::testing::Values(RunCase{10, 168, 43, 167}, RunCase{100, 1669, 418, 1668},
                                           RunCase{1000, 16678, 4171, 16677}),
                         [](const auto& info) { return "At" + std::to_string(info.param.speed); });

// Hashes the raw pixel bytes, so equal pictures always hash alike and frames can be compared
// cheaply. Different pictures could collide, though it is unlikely.
std::size_t HashOf(const Picture& picture) {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * sizeof(Colour)));
}

// Every frame of a real run, through the encoder and back through giflib's
// decoder, is the very picture recorded.
TEST(AnimatedGifOfARunTest, DecodesToEveryFrameRecordedWithItsDelay) {
  QtDrawingSurface surface(kDrawingWidth, kDrawingHeight);
  AnimatedGifEncoder gif(kDrawingWidth, kDrawingHeight);
  std::vector<std::size_t> hashes;
  std::vector<int> delays;
  // Consecutive equal frames are folded into one entry with their delays added. The decoded GIF
  // must match this folded list, so the encoder has to fold repeats too.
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
  // The callback receives each decoded frame as a whole picture, in order.
  const DecodedAnimation decoded =
      DecodeAnimatedGif(gif.Finish(), [&](const Picture& picture) { decodedHashes.push_back(HashOf(picture)); });
  EXPECT_EQ(decodedHashes, hashes);
  std::vector<int> decodedDelays;
  for (const DecodedFrame& frame : decoded.frames) decodedDelays.push_back(frame.delayCentiseconds);
  EXPECT_EQ(decodedDelays, delays);
}

TEST(AnimatedGifOfARunTest, IsALoopingGifOfTheWholeRunSmallEnoughToShare) {
  QtDrawingSurface surface(kDrawingWidth, kDrawingHeight);
  const auto bytes = RecordRunAsGif(surface, 100, kSlot, kNeverCancel);
  ASSERT_TRUE(bytes.has_value());
  // About 306 KiB: what lies between the cart and the ball is left transparent
  // in each frame; stored as it is, it makes the file 2.5 times as large.
  EXPECT_LE(bytes->size(), 320u * 1024) << "bytes at 100 steps per simulated second";

  Picture first;
  Picture last;
  const DecodedAnimation decoded = DecodeAnimatedGif(*bytes, [&](const Picture& picture) {
    if (first.pixels.empty()) first = picture;
    last = picture;
  });
  EXPECT_EQ(decoded.width, kDrawingWidth);
  EXPECT_EQ(decoded.height, kDrawingHeight);
  // A loop count of 0 in a GIF means it repeats forever.
  EXPECT_EQ(decoded.loopCount, 0);
  int total = 0;
  for (const DecodedFrame& frame : decoded.frames) total += frame.delayCentiseconds;
  // Every frame is summed here, the landed picture's 200 cs included.
  EXPECT_EQ(total, 1668 + 200) << "16.68 s of run, then the landed picture for 2 s";
  EXPECT_TRUE(SamePixels(FirstPictureOfARun(), first));
  EXPECT_TRUE(SamePixels(LandedPicture(100), last));
}

TEST(AnimatedGifOfARunTest, CancellingStopsTheRunAndGivesNothing) {
  // Cancelling at 0 stops before any step. 250 stops midway. 1668 is the last report at speed 100
  // (reports 0 to 1668 of 1669 steps), so the landing step is never drawn.
  for (const int cancelAt : {0, 250, 1668}) {
    QtDrawingSurface surface(kDrawingWidth, kDrawingHeight);
    const Picture blank = surface.Image();
    int lastReported = -1;
    // Refusing the report at cancelAt must be the last report: any report after it fails the first
    // check.
    const auto cancel = [&](int done, int) {
      EXPECT_LT(lastReported, cancelAt) << "reported after cancelling at step " << cancelAt;
      lastReported = done;
      return done < cancelAt;
    };
    EXPECT_FALSE(RecordRunAsGif(surface, 100, kSlot, cancel).has_value()) << "cancelled at step " << cancelAt;
    EXPECT_EQ(lastReported, cancelAt);
    if (cancelAt == 0) {
      EXPECT_TRUE(SamePixels(blank, surface.Image())) << "a step was drawn after cancelling";
    }
    if (cancelAt == 1668) {
      EXPECT_FALSE(SamePixels(LandedPicture(100), surface.Image())) << "the landing step was drawn";
    }
  }
}

TEST(AnimatedGifOfARunTest, RefusesASpeedTheScrollBarCannotGiveOrAnEmptySlot) {
  QtDrawingSurface surface(kDrawingWidth, kDrawingHeight);
  // 9 and 1001 lie just outside the speeds the checks accept, 10 to 1000.
  for (const int speed : {0, 9, 1001, -100}) {
    EXPECT_THROW(RecordRunAsGif(surface, speed, kSlot, kNeverCancel), std::invalid_argument) << speed;
  }
  EXPECT_THROW(RecordRunAsGif(surface, 100, milliseconds{0}, kNeverCancel), std::invalid_argument);
}

}  // namespace
}  // namespace trajectoire::testing

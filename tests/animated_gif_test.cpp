/*
 * Checks the animated GIF encoder by decoding what it writes. Each case feeds AddFrame pictures
 * and delays, calls Finish, and compares the decoded frames' rectangles, delays, colour tables and
 * the pictures on screen with those fed. Other tests check that a given rectangle of change leaves
 * the bytes alone, the 256-colour limit, and the refusals of bad sizes, delays and call orders.
 */
#include "picture_files/animated_gif.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/animated_gif_decoding.h"
#include "support/picture_difference.h"

namespace trajectoire::testing {
namespace {

constexpr int kWidth = 8;
constexpr int kHeight = 6;
// The rectangle of the whole picture, which a first frame is always stored as.
constexpr PixelRect kWhole{0, 0, kWidth, kHeight};

// White with a black top row: two colours, as small as a picture gets.
Picture Base() {
  Picture picture{kWidth, kHeight, std::vector<Colour>(kWidth * kHeight, colours::White)};
  for (int x = 0; x < kWidth; ++x) picture.pixels[x] = colours::Black;
  return picture;
}

struct Pixel {
  int x;
  int y;
  Colour colour;
};

// Base with the listed pixels recoloured; later changes to the same pixel override earlier ones.
Picture With(std::vector<Pixel> changes) {
  Picture picture = Base();
  for (const Pixel& change : changes) picture.pixels[change.y * kWidth + change.x] = change.colour;
  return picture;
}

struct Shown {
  Picture picture;
  int delay;
};

// What the file must hold for each stored frame: the picture on screen after
// it (an index into the pictures shown), its delay, what it stores and whether
// it brings a colour table of its own.
struct Stored {
  int picture;
  int delay;
  PixelRect rect;
  bool localColourTable = false;
};

struct RoundTripCase {
  const char* name;
  std::vector<Shown> shown;
  std::vector<Stored> stored;
};

// Frames are added without a rectangle of change, so the encoder compares every frame whole; other
// tests compare their bytes with these.
std::vector<std::uint8_t> Encode(const std::vector<Shown>& shown) {
  AnimatedGifEncoder gif(kWidth, kHeight);
  for (const Shown& frame : shown) gif.AddFrame(frame.picture, frame.delay);
  return gif.Finish();
}

std::string Describe(PixelRect rect) {
  return std::to_string(rect.width) + " x " + std::to_string(rect.height) + " at (" + std::to_string(rect.left) + ", " +
         std::to_string(rect.top) + ")";
}

TEST(AnimatedGifTest, DecodesToThePicturesGivenStoringOnlyWhatChanged) {
  const Picture yellowDot = With({{2, 2, colours::Yellow}});
  // Worked rectangles: pixels (1,4) and (6,1) give a frame from left 1, top 1, 6 wide, 4 high. An
  // unchanged frame adds its delay to the one stored before, 5 + 7 = 12; three at the end give 3 +
  // 4 + 200 = 207. A total of 65000 + 1000 exceeds what one frame's delay holds (65535), so a
  // second frame of one unchanged pixel at (0,0) carries the 1000.
  const RoundTripCase cases[] = {
      {"a single frame is stored whole", {{Base(), 7}}, {{0, 7, kWhole}}},
      {"one changed pixel", {{Base(), 5}, {With({{3, 2, colours::Black}}), 6}}, {{0, 5, kWhole}, {1, 6, {3, 2, 1, 1}}}},
      {"a change in the far corner",
       {{Base(), 5}, {With({{7, 5, colours::Black}}), 6}},
       {{0, 5, kWhole}, {1, 6, {7, 5, 1, 1}}}},
      {"changes far apart, the left one lower",
       {{Base(), 5}, {With({{1, 4, colours::Black}, {6, 1, colours::Black}}), 6}},
       {{0, 5, kWhole}, {1, 6, {1, 1, 6, 4}}}},
      {"a change that undoes the one before",
       {{Base(), 1}, {With({{0, 0, colours::White}}), 2}, {Base(), 3}},
       {{0, 1, kWhole}, {1, 2, {0, 0, 1, 1}}, {2, 3, {0, 0, 1, 1}}}},
      {"an unchanged frame lengthens the one before",
       {{Base(), 5}, {Base(), 7}, {With({{4, 3, colours::Black}}), 3}},
       {{0, 12, kWhole}, {2, 3, {4, 3, 1, 1}}}},
      {"unchanged frames at the end lengthen the last",
       {{Base(), 5},
        {With({{4, 3, colours::Black}}), 3},
        {With({{4, 3, colours::Black}}), 4},
        {With({{4, 3, colours::Black}}), 200}},
       {{0, 5, kWhole}, {1, 207, {4, 3, 1, 1}}}},
      {"a new colour takes a table of its own, only where it is needed",
       {{Base(), 4}, {yellowDot, 4}, {With({{2, 2, colours::Black}}), 4}},
       {{0, 4, kWhole}, {1, 4, {2, 2, 1, 1}, true}, {2, 4, {2, 2, 1, 1}, false}}},
      {"a delay longer than one frame can hold is split",
       {{Base(), 65000}, {Base(), 1000}},
       {{0, 65000, kWhole}, {1, 1000, {0, 0, 1, 1}}}},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Picture> onScreen;
    // The callback gets the picture on screen after each stored frame, so onScreen[i] lines up
    // with c.stored[i].
    const DecodedAnimation decoded =
        DecodeAnimatedGif(Encode(c.shown), [&](const Picture& picture) { onScreen.push_back(picture); });
    EXPECT_EQ(decoded.width, kWidth);
    EXPECT_EQ(decoded.height, kHeight);
    EXPECT_EQ(decoded.loopCount, 0) << "loops forever";
    ASSERT_EQ(decoded.frames.size(), c.stored.size());
    for (std::size_t i = 0; i < c.stored.size(); ++i) {
      SCOPED_TRACE("frame " + std::to_string(i));
      const DecodedFrame& frame = decoded.frames[i];
      // c.stored[i].picture indexes the shown pictures, since merged frames leave stored frames
      // fewer than shown ones.
      EXPECT_TRUE(SamePixels(c.shown[c.stored[i].picture].picture, onScreen[i]));
      EXPECT_EQ(frame.delayCentiseconds, c.stored[i].delay);
      EXPECT_EQ(frame.rect, c.stored[i].rect)
          << "stored " << Describe(frame.rect) << ", expected " << Describe(c.stored[i].rect);
      EXPECT_EQ(frame.localColourTable, c.stored[i].localColourTable);
      // Every frame must leave its pixels in place, as each later frame stores only what changed
      // over them.
      EXPECT_EQ(frame.disposal, DISPOSE_DO_NOT);
    }
  }
}

// A rectangle of where each frame changed, given with it, may only spare
// the encoder comparing the rest: as long as it holds every change, the
// bytes are those of frames compared whole.
TEST(AnimatedGifTest, TheRectangleOfWhatChangedLeavesTheBytesAsTheyAre) {
  const Picture dot = With({{3, 2, colours::Black}});
  const Picture twoDots = With({{3, 2, colours::Black}, {6, 4, colours::Yellow}});
  const struct {
    const char* name;
    std::vector<Shown> shown;
    // Each case's rectangles cover every change since the previous frame: too large, beyond the
    // picture's edges, empty for an unchanged frame, or (3,2,4,3) covering the undone (3,2) and
    // the new (6,4).
    std::vector<PixelRect> changed;  // the first frame's is never looked at
  } cases[] = {
      {"exactly what changed", {{Base(), 5}, {dot, 6}, {twoDots, 7}}, {{}, {3, 2, 1, 1}, {6, 4, 1, 1}}},
      {"more than changed", {{Base(), 5}, {dot, 6}, {twoDots, 7}}, {kWhole, {1, 1, 5, 4}, {2, 2, 6, 4}}},
      {"beyond the picture", {{Base(), 5}, {twoDots, 6}}, {{}, {-3, -2, 40, 30}}},
      {"nothing, for a picture that did not change",
       {{Base(), 5}, {dot, 6}, {dot, 7}, {twoDots, 8}},
       {{}, {3, 2, 1, 1}, {}, {6, 4, 1, 1}}},
      {"the changes of pictures left out in between, one undoing another",
       {{Base(), 5}, {With({{6, 4, colours::Yellow}}), 6}},
       {{}, {3, 2, 4, 3}}},
      {"a change undone", {{Base(), 5}, {dot, 6}, {Base(), 7}}, {{}, {3, 2, 1, 1}, {3, 2, 1, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnimatedGifEncoder gif(kWidth, kHeight);
    for (std::size_t i = 0; i < c.shown.size(); ++i) gif.AddFrame(c.shown[i].picture, c.shown[i].delay, c.changed[i]);
    // The bytes must equal those from frames compared whole.
    EXPECT_EQ(gif.Finish(), Encode(c.shown));
  }
}

// 16 x 17 pixels, the first `count` of them each of a colour of its own, the others white.
Picture OfColours(int count) {
  Picture picture{16, 17, std::vector<Colour>(16 * 17, colours::White)};
  // Colours stay distinct for i below 512, more than the 272 pixels hold, so OfColours(n) has n
  // colours plus white: OfColours(255) has 256, OfColours(256) has 257.
  for (int i = 0; i < count; ++i) picture.pixels[i] = RGB(i % 256, i / 256, 7);
  return picture;
}

TEST(AnimatedGifTest, KeepsUpTo256ColoursExactly) {
  const struct {
    const char* name;
    std::vector<Picture> pictures;
  } cases[] = {
      {"256 in the first frame", {OfColours(255)}},
      {"256 in a later frame, with one index left for what stays", {OfColours(0), OfColours(255)}},
      {"256 new ones in a later frame, with none left", {OfColours(0), OfColours(256)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnimatedGifEncoder gif(16, 17);
    for (const Picture& picture : c.pictures) gif.AddFrame(picture, 1);
    std::vector<Picture> onScreen;
    DecodeAnimatedGif(gif.Finish(), [&](const Picture& picture) { onScreen.push_back(picture); });
    ASSERT_EQ(onScreen.size(), c.pictures.size());
    // Only the last picture is compared, after every frame has been decoded.
    EXPECT_TRUE(SamePixels(c.pictures.back(), onScreen.back()));
  }
}

TEST(AnimatedGifTest, RejectsAFrameOfMoreThan256ColoursAndGoesOnWithout) {
  AnimatedGifEncoder first(16, 17);
  // 256 coloured pixels plus white make 257 colours.
  EXPECT_THROW(first.AddFrame(OfColours(256), 1), std::runtime_error) << "257 colours in the first frame";

  AnimatedGifEncoder later(16, 17);
  later.AddFrame(OfColours(0), 3);
  try {
    later.AddFrame(OfColours(257), 1);
    ADD_FAILURE() << "257 colours in a later frame were taken";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("256 colours"), std::string::npos) << error.what();
  }
  // After the refusal this frame is compared with the first, the last one taken: only pixel 0
  // differs, so a 1 x 1 frame at (0,0) is stored.
  later.AddFrame(OfColours(1), 2);
  const DecodedAnimation decoded = DecodeAnimatedGif(later.Finish());
  // Two frames, and the first keeps its delay of 3: nothing of the refused frame was written.
  ASSERT_EQ(decoded.frames.size(), 2u) << "the rejected frame left a trace";
  EXPECT_EQ(decoded.frames[0].delayCentiseconds, 3);
  EXPECT_EQ(decoded.frames[1].rect, (PixelRect{0, 0, 1, 1}));
}

// The encoder takes the rectangle on trust: a change outside it is not seen
// and the animation goes on showing the picture before there. After a frame
// it refused, it trusts no rectangle until it has compared a frame whole.
TEST(AnimatedGifTest, TrustsTheRectangleOfWhatChangedOnlyFromAFrameItTook) {
  const Picture dot = With({{3, 2, colours::Black}});
  AnimatedGifEncoder missed(kWidth, kHeight);
  missed.AddFrame(Base(), 5, kWhole);
  // Rows 3 to 5 miss the change at (3,2), so the frame looks unchanged and merges into the first.
  missed.AddFrame(dot, 6, PixelRect{0, 3, kWidth, 3});
  std::vector<Picture> onScreen;
  DecodeAnimatedGif(missed.Finish(), [&](const Picture& picture) { onScreen.push_back(picture); });
  ASSERT_EQ(onScreen.size(), 1u) << "the change outside the rectangle was seen";
  EXPECT_TRUE(SamePixels(Base(), onScreen[0]));

  // The rectangle after the refused frame holds what changed since it, not since the frame before.
  AnimatedGifEncoder refused(16, 17);
  refused.AddFrame(OfColours(0), 3, PixelRect{0, 0, 16, 17});
  EXPECT_THROW(refused.AddFrame(OfColours(257), 1, PixelRect{0, 0, 16, 17}), std::runtime_error);
  Picture next = OfColours(257);
  // Pixels 0 to 199 stay coloured, nearly all above row 12, outside the rectangle given next.
  for (std::size_t i = 200; i < next.pixels.size(); ++i) next.pixels[i] = colours::White;
  refused.AddFrame(next, 2, PixelRect{0, 12, 16, 5});
  onScreen.clear();
  DecodeAnimatedGif(refused.Finish(), [&](const Picture& picture) { onScreen.push_back(picture); });
  ASSERT_EQ(onScreen.size(), 2u);
  // The changes outside the rectangle are on screen, so the encoder compared this frame whole
  // instead of trusting the rectangle.
  EXPECT_TRUE(SamePixels(next, onScreen[1]));
}

TEST(AnimatedGifTest, RefusesWhatCannotMakeAFile) {
  EXPECT_THROW(AnimatedGifEncoder(0, 6), std::invalid_argument);
  // A zero width and a height of 65536 are refused, as a GIF's sizes are 16-bit and must not be
  // zero.
  EXPECT_THROW(AnimatedGifEncoder(8, 65536), std::invalid_argument);

  AnimatedGifEncoder gif(kWidth, kHeight);
  EXPECT_THROW(gif.Finish(), std::logic_error) << "no frame";
  EXPECT_THROW(gif.AddFrame(Picture{kWidth, kHeight + 1, std::vector<Colour>(kWidth * (kHeight + 1))}, 1),
               std::invalid_argument);
  EXPECT_THROW(gif.AddFrame(Picture{kWidth, kHeight, {}}, 1), std::invalid_argument) << "pixels missing";
  EXPECT_THROW(gif.AddFrame(Base(), -1), std::invalid_argument);
  EXPECT_THROW(gif.AddFrame(Base(), 65536), std::invalid_argument);
  // 65535, the largest delay one frame stores, is taken, where 65536 was refused just above.
  gif.AddFrame(Base(), 65535);
  gif.Finish();
  // Once Finish has run, both adding a frame and finishing again are refused.
  EXPECT_THROW(gif.AddFrame(Base(), 1), std::logic_error) << "a frame after the end";
  EXPECT_THROW(gif.Finish(), std::logic_error);
}

}  // namespace
}  // namespace trajectoire::testing

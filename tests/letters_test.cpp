#include "raster/letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "lesson/arrow_legend.h"
#include "raster/letter_tables.h"
#include "support/recording_surface.h"

namespace trajectoire::testing {
namespace {

constexpr std::uint32_t kInk = 0xFF000000;
constexpr std::uint32_t kPaper = 0xFFFFFFFF;

struct Written {
  std::vector<std::uint32_t> pixels;
  PixelRect reach;
  int inked = 0;
};

Written Write(const std::string& text, int pixelSize) {
  constexpr int kWidth = 400;
  constexpr int kHeight = 120;
  Written written{std::vector<std::uint32_t>(kWidth * kHeight, kPaper), {}, 0};
  const PixelRows rows{written.pixels.data(), kWidth, kWidth, kHeight};
  Letters letters;
  letters.Write(rows, {10, 80}, text, pixelSize, kInk);
  written.reach = letters.Reach({10, 80}, text, pixelSize);
  for (const std::uint32_t pixel : written.pixels) written.inked += pixel == kInk ? 1 : 0;
  return written;
}

// What the tables do not hold: a character takes a space's room and leaves
// no ink, a byte that starts no UTF-8 character is one such, and a size
// beyond the tables writes nothing.
TEST(LettersTest, WriteWhatTheTablesDoNotHoldAsRoomWithoutInk) {
  const Written spaced = Write("v v", 12);
  ASSERT_GT(spaced.inked, 0);
  const struct {
    const char* name;
    std::string text;
  } unknown[] = {{"a snowman", "v\u2603v"}, {"a stray continuation byte", "v\x80v"}, {"a cut character", "v\xCE"}};
  for (const auto& c : unknown) {
    SCOPED_TRACE(c.name);
    const Written written = Write(c.text, 12);
    if (c.text.size() == 3 || c.text[1] != '\xCE') {
      EXPECT_TRUE(written.pixels == spaced.pixels) << "not the room of a space";
    }
    EXPECT_GT(written.inked, 0);
  }
  for (const int size : {0, -3, kLargestLetters + 1}) {
    EXPECT_EQ(Write("40 /s", size).inked, 0) << size;
  }
}

// At every size the tables hold, a text's letters are inked within its
// reach, about as tall as asked, on their baseline.
TEST(LettersTest, AreInkedWithinTheirReachAtEverySize) {
  for (int size = 1; size <= kLargestLetters; ++size) {
    SCOPED_TRACE(std::to_string(size) + " pixels");
    const Written written = Write("Δv 40", size);
    int top = 120;
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 400; ++x) {
        if (written.pixels[static_cast<std::size_t>(y) * 400 + x] != kInk) continue;
        ASSERT_TRUE(x >= written.reach.left && x < written.reach.Right() && y >= written.reach.top &&
                    y < written.reach.Bottom())
            << "ink at (" << x << ", " << y << ") beyond the reach";
        ASSERT_LE(y, 80 + size / 8) << "ink below the baseline, past the round letters' overshoot";
        top = std::min(top, y);
      }
    }
    EXPECT_GE(80 - top, size * 6 / 10) << "letters shorter than asked";
    EXPECT_LE(80 - top, size) << "letters taller than asked";
  }
}

// A character the tables lack is written as room without ink: every text the
// picture writes, the legend of every tool, must find each of its letters there.
TEST(LettersTest, TheTablesHoldEveryLetterThePictureWrites) {
  const std::vector<char32_t> held = LetterTableCharacters();
  {
    RecordingSurface surface;
    DrawArrowLegend(surface, LessonTools{ViewFrame::Ground, true, true, true});
    int texts = 0;
    for (const RecordingSurface::Call& call : surface.calls) {
      if (call.kind != RecordingSurface::Kind::Print) continue;
      ++texts;
      // The letters of a UTF-8 text, each a code point.
      for (std::size_t at = 0; at < call.text.size();) {
        const unsigned char lead = static_cast<unsigned char>(call.text[at]);
        const int more = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t letter = more == 0 ? lead : lead & (0x3F >> more);
        for (int i = 1; i <= more; ++i) letter = (letter << 6) | (call.text[at + i] & 0x3F);
        at += more + 1;
        EXPECT_NE(std::find(held.begin(), held.end(), letter), held.end())
            << "U+" << std::hex << static_cast<std::uint32_t>(letter) << " of \"" << call.text
            << "\" is not in the letter tables";
      }
    }
    EXPECT_EQ(texts, 4) << "the bar's label and the three keys";
  }
}

}  // namespace
}  // namespace trajectoire::testing

#include "picture_files/lzw_coder.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "picture_files/gif_colour_map.h"

namespace trajectoire::testing {
namespace {

using Indices = std::vector<std::uint8_t>;

int AppendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* buffer = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  buffer->insert(buffer->end(), bytes, bytes + length);
  return length;
}

// A frame as wide as it can be, up to the 65535 pixels a GIF allows a side.
int WidthFor(std::size_t pixels) {
  for (std::size_t width = std::min<std::size_t>(pixels, 65535); width > 1; --width) {
    if (pixels % width == 0 && pixels / width <= 65535) return static_cast<int>(width);
  }
  return 1;
}

// The oracle: what giflib writes after the frame's code size byte when it
// compresses the indices itself, in a file of that one frame and nothing else.
std::vector<std::uint8_t> GiflibRaster(int bitsPerPixel, Indices indices) {
  const int width = WidthFor(indices.size());
  const int height = static_cast<int>(indices.size() / width);
  const GifColourMap map = MakeGifColourMap({}, std::size_t{1} << bitsPerPixel);
  std::vector<std::uint8_t> file;
  int error = 0;
  GifFileType* gif = EGifOpen(&file, AppendToBuffer, &error);
  EXPECT_EQ(EGifPutScreenDesc(gif, width, height, bitsPerPixel, 0, map.get()), GIF_OK);
  EXPECT_EQ(EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr), GIF_OK);
  EXPECT_EQ(EGifPutLine(gif, indices.data(), static_cast<int>(indices.size())), GIF_OK);
  EXPECT_EQ(EGifCloseFile(gif, &error), GIF_OK);
  // Header, screen, colour table, image descriptor; the trailer at the end.
  const std::size_t codeSizeAt = 6 + 7 + 3 * (std::size_t{1} << std::max(bitsPerPixel, 1)) + 10;
  EXPECT_EQ(file.at(codeSizeAt), LzwCoder::CodeSize(bitsPerPixel)) << "the code size byte giflib wrote";
  return {file.begin() + static_cast<std::ptrdiff_t>(codeSizeAt + 1), file.end() - 1};
}

std::string FirstDifference(const std::vector<std::uint8_t>& actual, const std::vector<std::uint8_t>& expected) {
  const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  if (a == actual.end() && e == expected.end()) return "none";
  return "at byte " + std::to_string(a - actual.begin()) + " of " + std::to_string(actual.size()) + " (giflib wrote " +
         std::to_string(expected.size()) + ")";
}

Indices Repeated(std::uint8_t value, std::size_t count) { return Indices(count, value); }

Indices Random(int bitsPerPixel, std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> index(0, (1 << bitsPerPixel) - 1);
  Indices indices(count);
  for (auto& value : indices) value = static_cast<std::uint8_t>(index(random));
  return indices;
}

// Runs of 1 to `longest` of one random index after another.
Indices RandomRuns(int bitsPerPixel, std::size_t count, int longest, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> index(0, (1 << bitsPerPixel) - 1);
  std::uniform_int_distribution<int> length(1, longest);
  Indices indices;
  while (indices.size() < count)
    indices.insert(indices.end(), length(random), static_cast<std::uint8_t>(index(random)));
  indices.resize(count);
  return indices;
}

// What the export's frames look like: the transparent index nearly
// everywhere, a few changed pixels here and there.
Indices MostlyOneIndex(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> index(0, 255);
  Indices indices(count, 0);
  for (auto& value : indices) {
    if (index(random) < 3) value = static_cast<std::uint8_t>(index(random));
  }
  return indices;
}

Indices Cycle(const Indices& pattern, std::size_t count) {
  Indices indices(count);
  for (std::size_t i = 0; i < count; ++i) indices[i] = pattern[i % pattern.size()];
  return indices;
}

struct CoderCase {
  std::string name;
  int bitsPerPixel;
  Indices indices;
};

std::vector<CoderCase> Cases() {
  std::vector<CoderCase> cases;
  for (int bits = 1; bits <= 8; ++bits) {
    const auto top = static_cast<std::uint8_t>((1 << bits) - 1);
    cases.push_back({"one pixel at " + std::to_string(bits) + " bits", bits, {top}});
    cases.push_back({"two pixels at " + std::to_string(bits) + " bits", bits, {top, 0}});
    // The dictionary fills and starts again many times over.
    cases.push_back({"random at " + std::to_string(bits) + " bits", bits, Random(bits, 100'000, bits)});
    cases.push_back(
        {"random runs at " + std::to_string(bits) + " bits", bits, RandomRuns(bits, 1'000'000, 3000, bits)});
  }
  // A run fills the dictionary after some 8 million pixels: this one twice.
  cases.push_back({"one run at 1 bit", 1, Repeated(1, 17'000'000)});
  cases.push_back({"one run at 8 bits", 8, Repeated(200, 17'000'000)});
  cases.push_back({"short runs", 4, RandomRuns(4, 200'000, 4, 44)});
  cases.push_back({"mostly one index", 8, MostlyOneIndex(2'000'000, 7)});
  cases.push_back({"alternating", 1, Cycle({0, 1}, 100'000)});
  cases.push_back({"two and one", 2, Cycle({3, 3, 0}, 100'000)});
  cases.push_back({"every index in turn", 8, Cycle(Random(8, 256, 1), 1'000'000)});
  return cases;
}

TEST(LzwCoderTest, WritesTheBytesGiflibWrites) {
  LzwCoder coder;  // one for every case, as the export keeps one for all its frames
  for (const CoderCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> expected = GiflibRaster(c.bitsPerPixel, c.indices);
    const std::vector<std::uint8_t>& actual = coder.Encode(c.bitsPerPixel, c.indices);
    EXPECT_TRUE(actual == expected) << "first difference " << FirstDifference(actual, expected);
  }
}

// Every length up to past the first clear code, so that a frame ends right
// where the codes grow a bit wider, where the dictionary starts again and
// where a sub-block is full.
TEST(LzwCoderTest, EndsAsGiflibDoesAtEveryLength) {
  const CoderCase sequences[] = {
      {"random at 2 bits", 2, Random(2, 6000, 2)},
      {"random at 8 bits", 8, Random(8, 5000, 8)},
      {"runs at 3 bits", 3, RandomRuns(3, 6000, 40, 3)},
  };
  LzwCoder coder;
  for (const CoderCase& c : sequences) {
    for (std::size_t length = 1; length <= c.indices.size(); ++length) {
      const Indices prefix(c.indices.begin(), c.indices.begin() + static_cast<std::ptrdiff_t>(length));
      const std::vector<std::uint8_t> expected = GiflibRaster(c.bitsPerPixel, prefix);
      const std::vector<std::uint8_t>& actual = coder.Encode(c.bitsPerPixel, prefix);
      if (actual != expected) {
        ADD_FAILURE() << c.name << ", the first " << length << " pixels: first difference "
                      << FirstDifference(actual, expected);
        break;
      }
    }
  }
}

}  // namespace
}  // namespace trajectoire::testing

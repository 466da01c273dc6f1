/*
 * Round-trips pictures through EncodeGif, a file and DecodeGif to check every pixel comes back
 * unchanged, and checks the 256-colour limit of a GIF palette: one colour more throws, exactly 256
 * encodes. Stripes builds the pictures and WriteFile stores the bytes, because the decoder reads
 * from a path.
 */
#include "picture_files/gif_encoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/gif_decoding.h"
#include "support/scratch_folder.h"

namespace trajectoire::testing {
namespace {

// Each palette colour runs for 3 pixels, then the next, cycling through the palette, so every
// colour appears once the picture has at least 3 pixels per colour.
Picture Stripes(int width, int height, const std::vector<Colour>& palette) {
  Picture picture{width, height, {}};
  for (int i = 0; i < width * height; ++i) picture.pixels.push_back(palette[(i / 3) % palette.size()]);
  return picture;
}

std::string WriteFile(const ScratchFolder& folder, const std::vector<std::uint8_t>& bytes) {
  const std::string path = (folder.path() / "stripes.gif").string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return path;
}

TEST(GifEncoderTest, DecodesToTheVeryPixels) {
  const std::vector<std::vector<Colour>> palettes = {
      {colours::White},
      {colours::White, colours::Black, colours::Red, colours::Yellow, colours::Blue, colours::LightGrey},
      {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)},
  };
  const ScratchFolder folder;
  for (const auto& palette : palettes) {
    const Picture picture = Stripes(757, 431, palette);
    // Each palette overwrites the same stripes.gif in the scratch folder, so every decode reads
    // the bytes just written.
    EXPECT_EQ(DecodeGif(WriteFile(folder, EncodeGif(picture))), picture) << palette.size() << " colours";
  }
}

TEST(GifEncoderTest, RefusesMoreColoursThanAPaletteHolds) {
  std::vector<Colour> many;
  // Red cycles through 0..255 and green becomes 1 at i = 256, so all 257 colours differ, and
  // 10,000 pixels in runs of 3 use every one of them.
  for (int i = 0; i < 257; ++i) many.push_back(RGB(i % 256, i / 256, 0));
  EXPECT_THROW(EncodeGif(Stripes(100, 100, many)), std::runtime_error);
  many.pop_back();
  EXPECT_NO_THROW(EncodeGif(Stripes(100, 100, many)));
}

}  // namespace
}  // namespace trajectoire::testing

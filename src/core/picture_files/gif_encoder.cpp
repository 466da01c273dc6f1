/*
 * Encodes one picture as a single-frame GIF89a in memory. Its distinct colours, in the order they
 * are first met, become the global palette, and each row is written as indices into it through a
 * giflib callback that appends to a byte vector. Any giflib failure becomes a std::runtime_error,
 * and the giflib handle is closed whether encoding succeeds or fails.
 */
#include "picture_files/gif_encoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "picture_files/gif_colour_map.h"

namespace trajectoire {
namespace {

constexpr std::size_t kMaxPaletteSize = 256;

std::vector<Colour> DistinctColours(const Picture& picture) {
  std::vector<Colour> colours;
  for (Colour pixel : picture.pixels) {
    // The search is linear over at most 256 colours, and this first-met order is the palette order
    // that IndexRow's search depends on.
    if (std::find(colours.begin(), colours.end(), pixel) == colours.end()) {
      if (colours.size() == kMaxPaletteSize) {
        throw std::runtime_error("the picture has more than 256 colours");
      }
      colours.push_back(pixel);
    }
  }
  return colours;
}

// This is giflib's write callback: UserData is the buffer given to EGifOpen, and returning length
// tells giflib every byte was taken.
int AppendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* buffer = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  buffer->insert(buffer->end(), bytes, bytes + length);
  return length;
}

void Check(int result, GifFileType* gif, const char* what) {
  if (result != GIF_OK) {
    const char* reason = GifErrorString(gif->Error);
    throw std::runtime_error(std::string("GIF encoding failed at ") + what + ": " +
                             (reason ? reason : "unknown error"));
  }
}

void IndexRow(const Picture& picture, int y, const std::vector<Colour>& colours, std::vector<GifPixelType>& row) {
  for (int x = 0; x < picture.width; ++x) {
    const auto entry = std::find(colours.begin(), colours.end(), picture.At(x, y));
    row[x] = static_cast<GifPixelType>(entry - colours.begin());
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeGif(const Picture& picture) {
  const std::vector<Colour> colours = DistinctColours(picture);
  const GifColourMap map = MakeGifColourMap(colours, colours.size());
  std::vector<std::uint8_t> buffer;
  int error = 0;
  GifFileType* gif = EGifOpen(&buffer, AppendToBuffer, &error);
  if (!gif) throw std::runtime_error("GIF encoder: out of memory");
  try {
    // true asks giflib to write the GIF89a version.
    EGifSetGifVersion(gif, true);
    // The background is index 0, and the colour resolution is the map's bits per pixel.
    Check(EGifPutScreenDesc(gif, picture.width, picture.height, map->BitsPerPixel, 0, map.get()), gif, "screen");
    Check(EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr), gif, "image");
    std::vector<GifPixelType> row(picture.width);
    for (int y = 0; y < picture.height; ++y) {
      IndexRow(picture, y, colours, row);
      Check(EGifPutLine(gif, row.data(), picture.width), gif, "pixels");
    }
  } catch (...) {
    // The handle is closed before rethrowing, so the first failure is what the caller sees and the
    // close's own result is ignored.
    EGifCloseFile(gif, &error);
    throw;
  }
  // Closing ends the file and can still fail; the buffer is complete only after it succeeds.
  if (EGifCloseFile(gif, &error) != GIF_OK) {
    const char* reason = GifErrorString(error);
    throw std::runtime_error(std::string("GIF encoding failed at the end: ") + (reason ? reason : "unknown error"));
  }
  return buffer;
}

}  // namespace trajectoire

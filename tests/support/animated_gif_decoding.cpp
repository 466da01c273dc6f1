/*
 * Decodes an in-memory GIF with giflib, which pulls its bytes through a read callback over the
 * caller's vector, then walks the decoded images in order. For each frame it takes the placement,
 * delay, disposal and transparent index, draws the frame's opaque pixels onto one running screen
 * picture, and hands that picture to the optional callback. The loop count comes from the first
 * image's extension blocks. Problems are reported as gtest failures rather than thrown, and
 * whatever was decoded so far is still returned.
 */
#include "support/animated_gif_decoding.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace trajectoire::testing {
namespace {

// The read cursor that giflib's callback advances; it holds a reference, so the vector must
// outlive the decoding, which it does as a parameter of DecodeAnimatedGif.
struct Reader {
  const std::vector<std::uint8_t>& bytes;
  std::size_t position = 0;
};

int ReadFromBuffer(GifFileType* gif, GifByteType* into, int length) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  // Clamps the request to what is left, so reading past the end copies nothing and returns fewer
  // bytes than asked: with 10 bytes, position 8 and length 4, count is 2.
  const auto count = std::min<std::size_t>(length, reader->bytes.size() - reader->position);
  std::memcpy(into, reader->bytes.data() + reader->position, count);
  reader->position += count;
  return static_cast<int>(count);
}

std::optional<int> LoopCount(const SavedImage& first) {
  // Each block is paired with the one after it, where the loop data follows the application
  // identifier; stopping at i + 1 < count keeps that pair inside the array.
  for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
    const ExtensionBlock& block = first.ExtensionBlocks[i];
    const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
    if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
        std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3 && data.Bytes[0] == 1) {
      // The count is little-endian in bytes 1 and 2: 0x05 and 0x01 give 5 + 256 = 261, and 0 means
      // loop forever.
      return data.Bytes[1] | data.Bytes[2] << 8;
    }
  }
  return std::nullopt;
}

DecodedFrame Describe(GifFileType* gif, int index) {
  const GifImageDesc& desc = gif->SavedImages[index].ImageDesc;
  // Only the rectangle and the local-table flag are set here; without a graphics control extension
  // the other fields keep their defaults (no delay, disposal 0, transparent index -1).
  DecodedFrame frame{{desc.Left, desc.Top, desc.Width, desc.Height}, desc.ColorMap != nullptr};
  GraphicsControlBlock control{};
  // A missing extension fails the test but decoding goes on, so the remaining frames are still
  // described and drawn.
  if (DGifSavedExtensionToGCB(gif, index, &control) == GIF_OK) {
    frame.delayCentiseconds = control.DelayTime;
    frame.disposal = control.DisposalMode;
    frame.transparentIndex = control.TransparentColor;
  } else {
    ADD_FAILURE() << "frame " << index << " has no graphics control extension";
  }
  return frame;
}

// A transparent pixel leaves the one under it as it was.
void DrawOver(Picture& screen, const SavedImage& image, const ColorMapObject* globalMap, int transparentIndex) {
  const GifImageDesc& desc = image.ImageDesc;
  // A frame's own colour table takes precedence over the screen's global one.
  const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : globalMap;
  for (int y = 0; y < desc.Height; ++y) {
    for (int x = 0; x < desc.Width; ++x) {
      const int index = image.RasterBits[y * desc.Width + x];
      if (index == transparentIndex) continue;
      const GifColorType entry = map->Colors[index];
      // Frame coordinates are offset by the frame's Left and Top into screen rows: a frame at (10,
      // 5) puts its pixel (2, 3) at row 8, index 8 × width + 12.
      screen.pixels[static_cast<std::size_t>(desc.Top + y) * screen.width + desc.Left + x] =
          RGB(entry.Red, entry.Green, entry.Blue);
    }
  }
}

}  // namespace

DecodedAnimation DecodeAnimatedGif(const std::vector<std::uint8_t>& bytes,
                                   const std::function<void(const Picture&)>& eachPicture) {
  DecodedAnimation animation;
  // Compares at most the first six bytes, so short input cannot be read past its end; a mismatch
  // only records a failure, and decoding is still attempted.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + std::min<std::size_t>(6, bytes.size())), "GIF89a");
  Reader reader{bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, ReadFromBuffer, &error);
  if (!gif) {
    ADD_FAILURE() << "cannot open the GIF: " << GifErrorString(error);
    return animation;
  }
  // A file with no images counts as undecodable, since the loop count is read from the first
  // image.
  if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1) {
    ADD_FAILURE() << "cannot decode the GIF: " << GifErrorString(gif->Error);
  } else {
    animation.width = gif->SWidth;
    animation.height = gif->SHeight;
    animation.loopCount = LoopCount(gif->SavedImages[0]);
    // The screen starts as SWidth × SHeight default Colour values, and each frame is drawn over
    // what earlier frames left.
    Picture screen{gif->SWidth, gif->SHeight,
                   std::vector<Colour>(static_cast<std::size_t>(gif->SWidth) * gif->SHeight)};
    for (int i = 0; i < gif->ImageCount; ++i) {
      animation.frames.push_back(Describe(gif, i));
      // Describe must come first: the transparent index used for drawing is read back from the
      // frame just pushed.
      DrawOver(screen, gif->SavedImages[i], gif->SColorMap, animation.frames.back().transparentIndex);
      if (eachPicture) eachPicture(screen);
    }
  }
  // Reached on both branches once the open succeeded, so the handle is closed whether or not
  // decoding worked.
  DGifCloseFile(gif, &error);
  return animation;
}

}  // namespace trajectoire::testing

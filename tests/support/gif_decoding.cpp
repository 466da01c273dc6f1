/*
 * Reads a GIF file from disk with giflib and turns the first image's colour indices into Colour
 * pixels, using the image's own colour table or else the global one. Problems are recorded as
 * gtest failures, and an empty Picture is returned when the file cannot be opened.
 */
#include "support/gif_decoding.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <fstream>

namespace trajectoire::testing {

Picture DecodeGif(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string signature(6, '\0');
  file.read(signature.data(), 6);
  // The signature is checked separately from decoding, so a wrong header fails the test while the
  // pixels are still read.
  EXPECT_EQ(signature, "GIF89a") << path;

  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (!gif) {
    ADD_FAILURE() << "cannot open " << path << ": " << GifErrorString(error);
    return {};
  }
  Picture picture;
  if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1) {
    ADD_FAILURE() << "cannot decode " << path << ": " << GifErrorString(gif->Error);
  } else {
    const SavedImage& image = gif->SavedImages[0];
    const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    picture.width = image.ImageDesc.Width;
    picture.height = image.ImageDesc.Height;
    // Raster bytes are row-major with one byte per pixel, so index i maps straight to the i-th
    // pixel pushed.
    for (int i = 0; i < picture.width * picture.height; ++i) {
      const GifColorType entry = map->Colors[image.RasterBits[i]];
      picture.pixels.push_back(RGB(entry.Red, entry.Green, entry.Blue));
    }
  }
  DGifCloseFile(gif, &error);
  return picture;
}

}  // namespace trajectoire::testing

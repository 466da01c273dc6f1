/*
 * Turns a list of colours into a giflib colour map whose size is a power of two, padding the
 * unused entries with black.
 */
#include "picture_files/gif_colour_map.h"

#include <algorithm>
#include <stdexcept>

namespace trajectoire {

GifColourMap MakeGifColourMap(const std::vector<Colour>& colours, std::size_t entries) {
  // Starts at giflib's least size; with 5 entries the size doubles from 2 to 4 to 8, leaving 3
  // black entries.
  std::size_t size = 2;
  while (size < std::max(entries, colours.size())) size *= 2;
  std::vector<GifColorType> table(size, GifColorType{0, 0, 0});
  std::transform(colours.begin(), colours.end(), table.begin(), [](Colour colour) {
    return GifColorType{static_cast<GifByteType>(RedOf(colour)), static_cast<GifByteType>(GreenOf(colour)),
                        static_cast<GifByteType>(BlueOf(colour))};
  });
  GifColourMap map(GifMakeMapObject(static_cast<int>(table.size()), table.data()));
  if (!map) throw std::runtime_error("GIF colour map: out of memory");
  return map;
}

}  // namespace trajectoire

#pragma once

#include <gif_lib.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "drawing_surface/colour.h"

namespace trajectoire {

struct GifColourMapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using GifColourMap = std::unique_ptr<ColorMapObject, GifColourMapDeleter>;

// A giflib colour map with `colours` at their indices and room for at least
// `entries`: giflib wants a power of two entries, at least two. Throws
// std::runtime_error when the memory cannot be had.
GifColourMap MakeGifColourMap(const std::vector<Colour>& colours, std::size_t entries);

}  // namespace trajectoire

#pragma once

#include <string>

#include "drawing_surface/picture.h"

namespace trajectoire::testing {

// Reads a GIF file's first image back into pixels; fails the test if it is not a whole GIF89a file.
Picture DecodeGif(const std::string& path);

}  // namespace trajectoire::testing

#pragma once

#include <cstdint>
#include <vector>

#include "drawing_surface/picture.h"

namespace trajectoire {

// Encodes a picture as a GIF89a file whose palette holds exactly the
// picture's colours, so that it decodes to the very same pixels.
// Throws std::runtime_error for a picture of more than 256 colours.
std::vector<std::uint8_t> EncodeGif(const Picture& picture);

}  // namespace trajectoire

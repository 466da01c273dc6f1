#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "drawing_surface/picture.h"
#include "drawing_surface/pixel_rect.h"

namespace trajectoire::testing {

struct DecodedFrame {
  PixelRect rect;
  bool localColourTable = false;
  int delayCentiseconds = 0;
  int disposal = 0;           // giflib's DISPOSE_ values
  int transparentIndex = -1;  // -1: none
};

struct DecodedAnimation {
  int width = 0;
  int height = 0;
  std::optional<int> loopCount;  // from a NETSCAPE2.0 extension; 0 loops forever
  std::vector<DecodedFrame> frames;
};

// Decodes with giflib's own decoder and draws each frame over the ones before
// it, handing `eachPicture` what is on screen after every frame. Fails the
// test if the bytes are not a whole GIF89a file.
DecodedAnimation DecodeAnimatedGif(const std::vector<std::uint8_t>& bytes,
                                   const std::function<void(const Picture&)>& eachPicture = {});

}  // namespace trajectoire::testing

#pragma once

#include "drawing_surface/colour.h"

namespace trajectoire {

// The first column from `from` on, before `to`, where two rows of pixels
// differ; `to` when they do not. Most of a frame's rectangle is as it was:
// blocks of pixels are compared at once, with no branch inside, which the
// compiler turns into vector instructions.
inline int NextDifference(const Colour* before, const Colour* after, int from, int to) {
  constexpr int kBlock = 16;
  while (to - from >= kBlock) {
    Colour differs = 0;
    for (int i = 0; i < kBlock; ++i) differs |= before[from + i] ^ after[from + i];
    if (differs != 0) break;
    from += kBlock;
  }
  while (from < to && before[from] == after[from]) ++from;
  return from;
}

}  // namespace trajectoire

#pragma once

#include <gtest/gtest.h>

#include "drawing_surface/picture.h"

namespace trajectoire::testing {

// Passes when both pictures have the same size and pixels; otherwise says how
// many pixels differ and where the first one is, with both colours.
::testing::AssertionResult SamePixels(const Picture& expected, const Picture& actual);

}  // namespace trajectoire::testing

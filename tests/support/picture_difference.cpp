/*
 * Compares two pictures pixel by pixel and builds a gtest assertion result. A size mismatch is
 * reported on its own; otherwise it counts every differing pixel and reports the position and
 * colours of the first, formatted as hexadecimal RGB.
 */
#include "support/picture_difference.h"

#include <cstdio>
#include <string>

namespace trajectoire::testing {
namespace {

std::string Hex(Colour colour) {
  char text[8];
  // "#rrggbb" is seven characters, plus the terminator, which fills the eight-byte buffer exactly.
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return text;
}

}  // namespace

::testing::AssertionResult SamePixels(const Picture& expected, const Picture& actual) {
  if (expected.width != actual.width || expected.height != actual.height ||
      expected.pixels.size() != actual.pixels.size()) {
    return ::testing::AssertionFailure() << "size " << actual.width << " x " << actual.height << ", expected "
                                         << expected.width << " x " << expected.height;
  }
  std::size_t differing = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
    // The post-increment test is true only on the first mismatch, so first keeps that index while
    // differing goes on counting all of them.
    if (expected.pixels[i] != actual.pixels[i] && differing++ == 0) first = i;
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  // Turns the flat index back into coordinates: with width 4, index 9 is (1, 2).
  const int x = static_cast<int>(first % expected.width);
  const int y = static_cast<int>(first / expected.width);
  return ::testing::AssertionFailure() << differing << " pixels differ, the first at (" << x << ", " << y
                                       << "): " << Hex(actual.pixels[first]) << " instead of "
                                       << Hex(expected.pixels[first]);
}

}  // namespace trajectoire::testing

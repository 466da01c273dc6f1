/*
 * Checks NumberText with a comma as the decimal separator. Whole values print with no decimals,
 * and fractional ones print with a comma and at most seven significant digits. The printed text
 * reads back within 1e-4, and text that is not a number throws std::invalid_argument.
 */
#include "experiment/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace trajectoire::testing {
namespace {

// Counts the digits before any 'e'. It skips non-digits and the zeros before the first non-zero
// digit, so "0,125" gives 3.
int SignificantDigits(const std::string& text) {
  int digits = 0;
  bool leading = true;
  for (char c : text) {
    if (c == 'e') break;
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++digits;
  }
  return digits;
}

TEST(NumberTextTest, WholeNumbersHaveNoDecimals) {
  const NumberText numbers(",");
  EXPECT_EQ(numbers.FromSingle(50), "50");
  EXPECT_EQ(numbers.FromSingle(55), "55");
}

TEST(NumberTextTest, RoundTripsWithACommaWithinSevenSignificantDigits) {
  const NumberText numbers(",");
  for (float value : {717.20013f, 53.901234f, 387.99997f, 0.125f, 90.000008f, 4.8f}) {
    const std::string text = numbers.FromSingle(value);
    EXPECT_EQ(text.find('.'), std::string::npos) << text;
    EXPECT_LE(SignificantDigits(text), 7) << text;
    EXPECT_NEAR(numbers.ToSingle(text), value, 1e-4) << text;
  }
  EXPECT_EQ(numbers.FromSingle(0.125f), "0,125");
}

TEST(NumberTextTest, RefusesTextThatIsNoNumber) {
  const NumberText numbers(",");
  EXPECT_THROW(numbers.ToSingle("twelve"), std::invalid_argument);
  EXPECT_THROW(numbers.ToSingle("12,5 s"), std::invalid_argument);
  EXPECT_THROW(numbers.ToSingle(""), std::invalid_argument);
}

}  // namespace
}  // namespace trajectoire::testing

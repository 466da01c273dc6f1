/*
 * Converts floats to and from text with a chosen decimal separator. Writing uses std::to_chars and
 * puts the separator in place of the first "."; reading puts "." back in place of the first
 * separator and uses std::from_chars, which must consume the whole text.
 */
#include "animation/number_text.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace trajectoire {
namespace {

// In general format, 1234.5678f is written as "1234.568".
constexpr int kSignificantDigits = 7;

// Only the first match is replaced. When from equals to, the text comes back unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  if (from == to) return text;
  if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

NumberText::NumberText(std::string decimalSeparator) : decimalSeparator_(std::move(decimalSeparator)) {}

std::string NumberText::FromSingle(float value) const {
  char digits[32];
  const auto written =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, kSignificantDigits);
  // With "," as the separator, 2.5f becomes "2,5".
  return Replace(std::string(digits, written.ptr), ".", decimalSeparator_);
}

std::string NumberText::FixedPoint(float value, int decimals) const {
  char digits[64];
  // With decimals set to 1, 3.14159f becomes "3.1".
  const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  return Replace(std::string(digits, written.ptr), ".", decimalSeparator_);
}

float NumberText::ToSingle(const std::string& text) const {
  const std::string plain = Replace(text, decimalSeparator_, ".");
  float value = 0;
  const auto read = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // Text with anything left after the number, such as "2,5x", or with no number at all, throws.
  if (read.ec != std::errc() || read.ptr != plain.data() + plain.size()) {
    throw std::invalid_argument("not a number: \"" + text + "\"");
  }
  return value;
}

}  // namespace trajectoire

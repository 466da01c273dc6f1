/*
 * Converts floats to and from text with a chosen decimal separator. Numbers are written with
 * std::to_chars, or with snprintf when TRAJECTOIRE_PRINTF_NUMBERS is defined, and the '.' produced
 * is swapped for the separator. Reading swaps the separator back to '.', parses the whole text and
 * throws if it is not a number.
 */
#include "experiment/number_text.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

#ifdef TRAJECTOIRE_PRINTF_NUMBERS
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#endif

namespace trajectoire {
namespace {

// The general form keeps seven significant digits, so 9.6f is written as 9.6 rather than its full
// binary value.
constexpr int kSignificantDigits = 7;

// Only the first occurrence is replaced, and a written number holds at most one '.'; equal strings
// leave the text as it is.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  if (from == to) return text;
  if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

#ifdef TRAJECTOIRE_PRINTF_NUMBERS
// A standard library without <charconv> for floating point (emscripten's libc++ 13):
// printf in the C locale writes the digits to_chars writes for the same
// precision, and strtof reads back, correctly rounded, what from_chars reads
// once the forms from_chars refuses are refused (a sign '+', spaces, hexadecimal,
// infinities and NaN: the lists never hold them).
std::string Printed(const char* format, int precision, float value) {
  // The first call, with no buffer, only measures the length; the second writes into a string of
  // that size, the +1 leaving room for snprintf's terminating zero.
  const int length = std::snprintf(nullptr, 0, format, precision, static_cast<double>(value));
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, format, precision, static_cast<double>(value));
  return text;
}

bool ReadSingle(const std::string& text, float& value) {
  // Only a leading '-' is skipped; a '+' then fails the digit-or-point test on the first
  // character.
  const std::size_t digitsFrom = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() == digitsFrom) return false;
  const char first = text[digitsFrom];
  if (!(first >= '0' && first <= '9') && first != '.') return false;
  // The allowed characters shut out spaces, hexadecimal digits and the letters of infinities and
  // NaN, which strtof would otherwise accept.
  if (text.find_first_not_of("0123456789.eE+-", digitsFrom) != std::string::npos) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtof(text.c_str(), &end);
  // errno catches results out of float's range, and the end-pointer check refuses trailing
  // characters.
  return errno == 0 && end == text.c_str() + text.size();
}
#endif

}  // namespace

NumberText::NumberText(std::string decimalSeparator) : decimalSeparator_(std::move(decimalSeparator)) {}

std::string NumberText::FromSingle(float value) const {
#ifdef TRAJECTOIRE_PRINTF_NUMBERS
  return Replace(Printed("%.*g", kSignificantDigits, value), ".", decimalSeparator_);
#else
  char digits[32];
  const auto written =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, kSignificantDigits);
  // to_chars writes no terminating zero, so the string ends at written.ptr.
  return Replace(std::string(digits, written.ptr), ".", decimalSeparator_);
#endif
}

std::string NumberText::FixedPoint(float value, int decimals) const {
#ifdef TRAJECTOIRE_PRINTF_NUMBERS
  return Replace(Printed("%.*f", decimals, value), ".", decimalSeparator_);
#else
  char digits[64];
  // For example, 16.68f with 1 decimal becomes "16.7", then "16,7" with a ',' separator.
  const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  return Replace(std::string(digits, written.ptr), ".", decimalSeparator_);
#endif
}

float NumberText::ToSingle(const std::string& text) const {
  // The separator becomes '.' again before parsing, so "9,6" reads as 9.6 when ',' is the
  // separator.
  const std::string plain = Replace(text, decimalSeparator_, ".");
  float value = 0;
#ifdef TRAJECTOIRE_PRINTF_NUMBERS
  const bool read = ReadSingle(plain, value);
#else
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // The whole text must be consumed, so "9.6x" is refused.
  const bool read = result.ec == std::errc() && result.ptr == plain.data() + plain.size();
#endif
  // Refused text throws with the original text quoted, not the '.' form.
  if (!read) throw std::invalid_argument("not a number: \"" + text + "\"");
  return value;
}

}  // namespace trajectoire

/*
 * Writes texts that have no translation and fills their markers: Arg fills "%1" to "%9", and
 * WithCount fills "%n".
 */
#include "wording/translator.h"

namespace trajectoire {

// Context and disambiguation go unused; with the default count of -1, the source comes back
// untouched.
std::string SourceTexts::Translate(const char*, const char* source, const char*, int count) const {
  return count >= 0 ? WithCount(source, count) : std::string(source);
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    // Reads one digit only: Arg("%12", {"a"}) gives "a2".
    if (pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[at + 1] - '1');
      if (index < values.size()) {
        text += values.begin()[index];
        ++at;
        continue;
      }
    }
    text += pattern[at];
  }
  return text;
}

std::string WithCount(std::string_view text, int count) {
  std::string written;
  const std::string number = std::to_string(count);
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text.compare(at, 2, "%n") == 0) {
      written += number;
      ++at;
    } else {
      written += text[at];
    }
  }
  return written;
}

}  // namespace trajectoire

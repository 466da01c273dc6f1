/*
 * Fetches texts and the decimal separator from the page's script and takes ownership of the C
 * strings it returns.
 */
#include "web/words/page_words.h"

#include <cstdlib>
#include <memory>

// words_library.js: each returns a string the caller frees.
extern "C" {
char* page_translate(const char* context, const char* source, const char* disambiguation, int count);
char* page_decimal_separator();
}

namespace trajectoire {
namespace {

std::string Taken(char* text) {
  // Frees the text on every path, after it has been copied; a null text gives an empty string.
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return text != nullptr ? std::string(text) : std::string();
}

}  // namespace

std::string PageWords::Translate(const char* context, const char* source, const char* disambiguation, int count) const {
  return Taken(page_translate(context, source, disambiguation, count));
}

NumberText PageNumberText() { return NumberText(Taken(page_decimal_separator())); }

}  // namespace trajectoire

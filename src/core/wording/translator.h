#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace trajectoire {

// Asks for a text in the user's language by its context and its English
// source, as the translation files list them. The desktop answers with the
// toolkit's installed translation, the page with the table its build makes
// from the same files. The translation tools read every call to Translate
// with literal texts (scripts/update-translations.sh), so the sources here
// must stay exactly as the files have them.
class Translator {
 public:
  virtual ~Translator() = default;
  // The text of `source` in `context`, UTF-8. With `count` at 0 or more, the
  // plural form for that count, its "%n" written as the count.
  virtual std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                                int count = -1) const = 0;
};

// The English sources as they stand, "%n" written as the count: what the
// toolkit says where no translation is installed.
class SourceTexts final : public Translator {
 public:
  std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                        int count = -1) const override;
};

// `pattern` with "%1" written as the first of `values`, "%2" as the second,
// and so on to "%9", in one pass: a value that holds "%2" is left as it is,
// and so is a marker with no value.
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> values);

// "%n" written as `count`, as the toolkit writes it in a plural form.
std::string WithCount(std::string_view text, int count);

}  // namespace trajectoire

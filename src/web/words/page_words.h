#pragma once

#include "experiment/number_text.h"
#include "wording/translator.h"

namespace trajectoire {

// The page's texts in its reader's language (page_words.js chose it from the
// browser's languages), from the table the build makes of translations/: ask
// it for a text by the context and English source the desktop asks with, and
// the page says what the desktop says.
class PageWords final : public Translator {
 public:
  std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                        int count = -1) const override;
};

// Numbers as the desktop writes them in the page's language: its decimal separator, Latin digits.
NumberText PageNumberText();

}  // namespace trajectoire

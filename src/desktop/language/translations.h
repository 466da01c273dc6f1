#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace trajectoire {

// The program's own texts and the toolkit's (its dialogs' buttons, the
// command line's usage) in the first of the user's languages that the
// program speaks; in English, the language of its sources, when it speaks
// none of them. The toolkit's texts follow the program's language, so that
// a window never mixes two. The design's own texts ("RUN", the caption...)
// are never translated.
class Translations {
 public:
  explicit Translations(const QLocale& locale = QLocale());
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // Hands them to the application object that exists now: its tr() calls
  // speak the chosen language from then on. A new application object needs
  // them again.
  void Install();
  // The chosen language as the translation names it ("fr"), empty for English.
  QString Language() const { return program_.language(); }
  // `text` of `context` in the chosen language, where no application object
  // exists to translate it.
  QString Translate(const char* context, const char* text) const;

 private:
  QTranslator program_;
  QTranslator toolkit_;
};

}  // namespace trajectoire

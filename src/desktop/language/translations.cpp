/*
 * Loads the program's translation for the first of the locale's languages it has, then the
 * toolkit's for that same language, and installs whichever loaded; Translate answers without an
 * application object.
 */
#include "language/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace trajectoire {

Translations::Translations(const QLocale& locale) {
  // If no program translation loads, the toolkit's is not tried, so both stay empty and everything
  // shows in English.
  if (!program_.load(locale, QStringLiteral("trajectoire"), QStringLiteral("_"), QStringLiteral(":/i18n"))) return;
  // Debian's qt6-translations-l10n; without it the toolkit's few texts stay in English.
  (void)toolkit_.load(QLocale(program_.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Translations::Install() {
  if (!toolkit_.isEmpty()) QCoreApplication::installTranslator(&toolkit_);
  if (!program_.isEmpty()) QCoreApplication::installTranslator(&program_);
}

QString Translations::Translate(const char* context, const char* text) const {
  const QString translated = program_.translate(context, text);
  // A text the translation lacks comes back empty, so the source text is given instead.
  return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

}  // namespace trajectoire

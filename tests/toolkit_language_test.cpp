// The toolkit speaks the language the program chose, not the first the user
// listed. The user's languages are read once a process, so this test has a
// program of its own.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "language/translations.h"

namespace trajectoire::testing {
namespace {

// After German, which the program does not speak, the user's next language
// is the whole window's: the toolkit's dialogs and usage, too, are French.
TEST(ToolkitLanguageTest, TheToolkitSpeaksTheLanguageTheProgramChose) {
  qputenv("LANGUAGE", "de:fr");
  const QStringList languages = QLocale::system().uiLanguages();
  ASSERT_TRUE(languages.value(0).startsWith(QLatin1String("de")) && languages.contains(QLatin1String("fr")))
      << "the languages were read before LANGUAGE was set: " << languages.join(' ').toStdString();
  Translations translations(QLocale::system());
  ASSERT_EQ(translations.Language().toStdString(), "fr");
  translations.Install();
  const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1");
  EXPECT_TRUE(usage.startsWith(QLatin1String("Utilisation"))) << "the toolkit says \"" << usage.toStdString() << "\"";
}

}  // namespace
}  // namespace trajectoire::testing

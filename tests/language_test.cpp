// The program in the user's language: the translation chosen for a locale,
// the picture's description worded in it, the window and the command line
// in French with the design's own texts unchanged, and Latin digits in every
// locale.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <chrono>
#include <clocale>
#include <cstring>
#include <optional>
#include <vector>

#include "command_line/command_line.h"
#include "data_export/data_export.h"
#include "language/picture_wording.h"
#include "language/translations.h"
#include "language/write_failure_text.h"
#include "main_window/main_window.h"

namespace trajectoire::testing {
namespace {

// No-break space, which French typography puts inside « » and before ':' and ';'; the expected
// texts join it in around a quoted path and before the speed description's ';'.
const QString kNbsp = QStringLiteral("\u00a0");

// A French locale of another country, fr_CA, still expects the French file, while German and the C
// locale expect no translation at all.
struct ChoiceCase {
  QLocale locale;
  const char* language;  // as the chosen translation names it; empty: none
};

TEST(TranslationsTest, ChoosesTheTranslationOfTheLocalesLanguage) {
  const ChoiceCase cases[] = {
      {QLocale(QLocale::French, QLocale::France), "fr"},
      {QLocale(QLocale::French, QLocale::Canada), "fr"},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), "en"},
      {QLocale(QLocale::German, QLocale::Germany), ""},
      {QLocale::c(), ""},
  };
  // The locale's name goes into the failure message so that a failing row names its locale.
  for (const ChoiceCase& c : cases) {
    EXPECT_EQ(Translations(c.locale).Language(), c.language) << c.locale.name().toStdString();
  }
}

// A text of a translation file: its source and its translation, or its
// translation's plural forms.
struct TranslatedText {
  QString source;
  // Left empty means the file gives the source no translation; the file test asserts against
  // exactly that.
  QStringList translations;
};

// Streams the .ts XML element by element: each source element opens a new entry, each numerusform
// adds a plural form, and otherwise the characters gathered since the translation element opened
// become its single translation when it closes. A failed open or an XML error is reported as a
// non-fatal failure, so callers still get whatever was read and their own checks fail on it.
std::vector<TranslatedText> ReadTranslationFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<TranslatedText> texts;
  QString direct;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"source") texts.push_back({xml.readElementText(), {}});
    // Clearing here throws away the whitespace gathered between elements since the last
    // translation, so only the characters inside this element count.
    if (xml.isStartElement() && xml.name() == u"translation") direct.clear();
    if (xml.isCharacters() && !texts.empty()) direct += xml.text();
    if (xml.isStartElement() && xml.name() == u"numerusform") texts.back().translations << xml.readElementText();
    // Only when no numerusform was read: a plural entry keeps its forms and ignores the whitespace
    // gathered between them.
    if (xml.isEndElement() && xml.name() == u"translation" && texts.back().translations.isEmpty()) {
      texts.back().translations << direct;
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return texts;
}

// Collects %1, %2 and so on, plus %n for plural counts, sorted so that a translation may reorder
// them: "%2 of %1" and "%1 de %2" give the same list. A repeated marker is listed twice, so
// dropping or doubling one still shows up as a difference.
QStringList PlaceMarkers(const QString& text) {
  QStringList markers;
  for (const auto& match : QRegularExpression(QStringLiteral("%(\\d+|n)")).globalMatch(text))
    markers << match.captured();
  markers.sort();
  return markers;
}

// A translation keeps what the program puts into it and the design's own
// texts; lupdate and lrelease see neither.
TEST(TranslationFileTest, EveryTranslationKeepsThePlaceMarkersAndTheDesignsTexts) {
  // Texts the design shows unchanged in every language: button captions, file names and a command
  // line. Any source that contains one must keep it verbatim in every translation and plural form.
  const char* const designTexts[] = {
      "RUN", "STOP", "SAVE", "QUIT", "Trajectoire.gif", "Trajectoire-animation.gif", "xvfb-run trajectoire"};
  for (const char* file : {"trajectoire_fr.ts", "trajectoire_en.ts"}) {
    const auto texts = ReadTranslationFile(QStringLiteral(TRAJECTOIRE_SOURCE_DIR "/translations/") + file);
    EXPECT_FALSE(texts.empty()) << file;
    for (const TranslatedText& text : texts) {
      // The source is cut to 60 characters to keep the trace short on long help texts.
      SCOPED_TRACE(file + (": " + text.source.left(60).toStdString()));
      // Fatal for this source, since an empty list would let the marker and design-text checks
      // below pass with nothing checked.
      ASSERT_FALSE(text.translations.isEmpty());
      for (const QString& translation : text.translations) {
        EXPECT_EQ(PlaceMarkers(translation), PlaceMarkers(text.source)) << translation.toStdString();
        for (const char* design : designTexts) {
          if (text.source.contains(design)) {
            EXPECT_TRUE(translation.contains(design)) << design;
          }
        }
      }
    }
  }
}

// A French teacher names the frame of reference "référentiel", in the menu,
// the graphs, the CSV, the help and what a screen reader hears, never "vu du".
TEST(TranslationFileTest, FrenchNamesTheFrameOfReferenceOneWay) {
  // Reads the French .ts source from the source tree, so the check covers the texts translators
  // edit.
  const auto texts = ReadTranslationFile(QStringLiteral(TRAJECTOIRE_SOURCE_DIR "/translations/trajectoire_fr.ts"));
  int framesNamed = 0;
  for (const TranslatedText& text : texts) {
    for (const QString& translation : text.translations) {
      // Matches "vu du" and "vue du" as whole words in any case, so neither wording of "seen from"
      // slips into any translation.
      EXPECT_FALSE(translation.contains(
          QRegularExpression(QStringLiteral("\\bvue? du\\b"), QRegularExpression::CaseInsensitiveOption)))
          << translation.toStdString();
      // "een from the" matches both "Seen from the" and "seen from the" without a case-insensitive
      // search.
      if (text.source.contains(QLatin1String("een from the"))) {
        ++framesNamed;
        EXPECT_TRUE(translation.contains(QStringLiteral("référentiel"), Qt::CaseInsensitive))
            << translation.toStdString();
      }
    }
  }
  // Counts translations, not sources, so each plural form of a source naming the frame counts
  // once.
  EXPECT_GE(framesNamed, 5) << "the menu, the graph, the CSV, the descriptions and the help name the frame";
}

// French quotes with « and », a no-break space inside, wherever the English
// puts a text between quotation marks, and never the English marks.
TEST(TranslationFileTest, FrenchQuotesOneWay) {
  // A double-quoted text anywhere, or a single-quoted one that starts a line or follows whitespace
  // or '(', so the apostrophe in "ball's" is not taken for a quote.
  const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|(^|[\\s(])'[^']+'"));
  // Flags a « not followed by a no-break space, or a » not preceded by one.
  const QRegularExpression badlySpaced(QStringLiteral("«(?!\u00a0)|(?<!\u00a0)»"));
  for (const TranslatedText& text :
       ReadTranslationFile(QStringLiteral(TRAJECTOIRE_SOURCE_DIR "/translations/trajectoire_fr.ts"))) {
    for (const QString& translation : text.translations) {
      SCOPED_TRACE(translation.toStdString());
      EXPECT_FALSE(translation.contains('"'));
      EXPECT_FALSE(translation.contains(badlySpaced));
      if (text.source.contains(quoted)) {
        // Only the opening mark is required; a missing closing mark is caught by badlySpaced only
        // when it lacks its space.
        EXPECT_TRUE(translation.contains(QStringLiteral("«\u00a0")));
      }
    }
  }
}

// The decimal separator is given apart from the language, so a case can pair English wording with
// the Arabic separator U+066B and show that the separator comes from NumberText, not from the
// translation.
struct WordingCase {
  QLocale::Language language;
  PictureDescription description;
  const char* decimalSeparator;
  QString sentence;
};

// Heights from 55 + 80 t - 4.8 t^2: 251.8 at 3 s, 386.2 at 9 s.
TEST(PictureWordingTest, SaysWhatThePictureShowsInTheInstalledLanguage) {
  // The expected sentences round x and heights to whole units (251.8 gives 252, 717.2 gives 717)
  // and velocities to one decimal (-80.13 gives -80.1), and give the landing time to one decimal
  // (16.68 gives 16.7). A count of 1 takes the singular and 17 the plural, which exercises the %n
  // forms; the vertical velocity 80 - 9.6 t gives 3.2 at 8 s and -6.4 at 9 s.
  const WordingCase cases[] = {
      {QLocale::English, SampleDescription{3, 170, 251.8f, true}, ".",
       "3 s: the ball is at x 170, height 252, rising, right above the cart; "
       "the ball thrown from the start is at the same height."},
      {QLocale::English, LandingDescription{16.68f, 717.2f, 17}, ".",
       "16.7 s: the ball has landed back on the cart at x 717; 17 positions are marked, one a second."},
      {QLocale::English, LandingDescription{0.9f, 86, 1}, ".",
       "0.9 s: the ball has landed back on the cart at x 86; 1 position is marked, one a second."},
      {QLocale::English, LandingDescription{16.68f, 717.2f, 17}, "\u066b",
       "16\u066b7 s: the ball has landed back on the cart at x 717; 17 positions are marked, one a second."},
      {QLocale::French, SampleDescription{9, 410, 386.2f, false}, ",",
       "9\u00a0s\u00a0: la balle est en x\u00a0=\u00a0410, à la hauteur 386, en descente, juste au-dessus du "
       "chariot\u00a0; la balle lancée depuis le point de départ est à la même hauteur."},
      {QLocale::French, LandingDescription{16.68f, 717.2f, 17}, ",",
       "16,7\u00a0s\u00a0: la balle est retombée sur le chariot en x\u00a0=\u00a0717\u00a0; 17 positions sont "
       "marquées, une par seconde."},
      {QLocale::French, LandingDescription{0.9f, 86, 1}, ",",
       "0,9\u00a0s\u00a0: la balle est retombée sur le chariot en x\u00a0=\u00a086\u00a0; 1 position est marquée, "
       "une par seconde."},

      // With a lesson's tools: the frame named, and with arrows the ball's velocity.
      {QLocale::English, StartDescription{}, ".",
       "The cart at rest at its start, with the ball inside it; no position marked yet."},
      {QLocale::English, StartDescription{{FrameShown::Cart, VelocityFact{0, 80}}}, ".",
       "The cart at rest at its start, seen from the cart, with the ball inside it; no position marked yet. "
       "The ball's velocity, in units per second: horizontal 0.0, vertical 80.0."},
      {QLocale::English, SampleDescription{8, 717.2f, 387.8f, true, {FrameShown::Cart, VelocityFact{0, 3.2f}}}, ".",
       "8 s, seen from the cart: the ball is at x 717, height 388, rising, right above the cart; the ball thrown "
       "from the start is at the same height. The ball's velocity, in units per second: horizontal 0.0, vertical 3.2."},
      {QLocale::English, PauseDescription{8.36f, 2, 384.4f, 388.3f, false}, ".",
       "Paused at 8.36 s: the ball is at x 384, height 388, falling, right above the cart; the ball thrown from the "
       "start is at the same height."},
      {QLocale::English, PauseDescription{8.3f, 1, 382, 388.2f, true, {FrameShown::Ground, std::nullopt}}, ".",
       "Paused at 8.3 s, seen from the ground: the ball is at x 382, height 388, rising, right above the cart; the "
       "ball thrown from the start is at the same height."},
      {QLocale::English, LandingDescription{16.68f, 717.2f, 17, {FrameShown::Ground, VelocityFact{40, -80.13f}}}, ".",
       "16.7 s, seen from the ground: the ball has landed back on the cart at x 717; 17 positions are marked, one a "
       "second. The ball's velocity, in units per second: horizontal 40.0, vertical -80.1."},
      {QLocale::French, SampleDescription{9, 717.2f, 386.2f, false, {FrameShown::Cart, VelocityFact{0, -6.4f}}}, ",",
       "9\u00a0s, dans le référentiel du chariot\u00a0: la balle est en x\u00a0=\u00a0717, à la hauteur 386, en "
       "descente, juste "
       "au-dessus du chariot\u00a0; la balle lancée depuis le point de départ est à la même hauteur. Vitesse de la "
       "balle, en unités par seconde\u00a0: horizontale 0,0, verticale -6,4."},
      {QLocale::French, PauseDescription{8.36f, 2, 717.2f, 388.3f, false, {FrameShown::Cart, std::nullopt}}, ",",
       "En pause à 8,36\u00a0s, dans le référentiel du chariot\u00a0: la balle est en x\u00a0=\u00a0717, à la "
       "hauteur 388, en descente, juste au-dessus du chariot\u00a0; la balle lancée depuis le point de départ est à la "
       "même "
       "hauteur."},
      {QLocale::French, LandingDescription{16.68f, 717.2f, 17, {FrameShown::Ground, std::nullopt}}, ",",
       "16,7\u00a0s, dans le référentiel du sol\u00a0: la balle est retombée sur le chariot en "
       "x\u00a0=\u00a0717\u00a0; 17 "
       "positions sont marquées, une par seconde."},
  };
  for (const WordingCase& c : cases) {
    // Installed before the description is worded, so each case's sentence comes out in that case's
    // language whatever the case before it installed.
    Translations translations{QLocale(c.language)};
    translations.Install();
    EXPECT_EQ(WordDescription(c.description, NumberText(c.decimalSeparator)), c.sentence);
  }
}

// Another experiment than the lesson's: where the ball is with respect to the cart, in the air and at landing.
TEST(PictureWordingTest, SaysWhereTheBallIsAgainstTheCartInAnotherExperiment) {
  // unitsAheadOfCart is set after construction: positive words "ahead of", negative "behind" (-377
  // gives 377 units), and 0 says "above" or "on the cart", where the lesson's own descriptions say
  // "right above" and "landed back on".
  SampleDescription ahead{9, 410, 386.2f, false};
  // One unit takes the singular "unit", and "unité" in French.
  ahead.unitsAheadOfCart = 1;
  SampleDescription above{3, 170, 251.8f, true, {FrameShown::Cart, std::nullopt}};
  above.unitsAheadOfCart = 0;
  LandingDescription onTheCart{16.68f, 1384, 17};
  onTheCart.unitsAheadOfCart = 0;
  LandingDescription braking{16.68f, 717.2f, 17, {FrameShown::Ground, std::nullopt}};
  braking.unitsAheadOfCart = 467;
  LandingDescription speedingUp{16.68f, 717.2f, 17};
  speedingUp.unitsAheadOfCart = -377;
  const WordingCase cases[] = {
      {QLocale::English, ahead, ".",
       "9 s: the ball is at x 410, height 386, falling, 1 unit ahead of the cart; the ball thrown from the start is "
       "at the same height."},
      {QLocale::English, above, ".",
       "3 s, seen from the cart: the ball is at x 170, height 252, rising, above the cart; the ball thrown from the "
       "start is at the same height."},
      {QLocale::English, onTheCart, ".",
       "16.7 s: the ball has come down at x 1384, on the cart; 17 positions are marked, one a second."},
      {QLocale::English, braking, ".",
       "16.7 s, seen from the ground: the ball has come down at x 717, 467 units ahead of the cart; 17 positions "
       "are marked, one a second."},
      {QLocale::English, speedingUp, ".",
       "16.7 s: the ball has come down at x 717, 377 units behind the cart; 17 positions are marked, one a second."},
      {QLocale::French, braking, ",",
       "16,7\u00a0s, dans le référentiel du sol\u00a0: la balle est retombée en x\u00a0=\u00a0717, 467 unités "
       "devant le chariot\u00a0; 17 positions sont marquées, une par seconde."},
      {QLocale::French, ahead, ",",
       "9\u00a0s\u00a0: la balle est en x\u00a0=\u00a0410, à la hauteur 386, en descente, 1 unité devant le "
       "chariot\u00a0; la balle lancée depuis le point de départ est à la même hauteur."},
  };
  for (const WordingCase& c : cases) {
    Translations translations{QLocale(c.language)};
    translations.Install();
    EXPECT_EQ(WordDescription(c.description, NumberText(c.decimalSeparator)), c.sentence);
  }
}

// The window and the command line as a French user meets them: the
// translation is installed before the window is made, as the program does.
class InFrenchTest : public ::testing::Test {
 protected:
  // The translation member is built first, as it is declared before the form, and is installed in
  // the body; the window comes only after that, which is why it is an optional emplaced here
  // rather than a plain member built before the body runs.
  InFrenchTest() {
    translations.Install();
    form.emplace(std::chrono::milliseconds{0});
  }

  template <typename Control = QWidget>
  Control* Find(const char* name) {
    // Looks the control up by object name and casts it to the type asked for; null when no child
    // has that name or it is of another type, with a non-fatal failure naming it.
    auto* control = dynamic_cast<Control*>(form->findChild<QWidget*>(QString::fromLatin1(name)));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // Declared before the form, so it is constructed before the window and destroyed after it.
  Translations translations{QLocale(QLocale::French, QLocale::France)};
  std::optional<MainWindow> form;
};

TEST_F(InFrenchTest, TheWindowSpeaksFrenchAroundTheDesignsOwnTexts) {
  const std::pair<const char*, const char*> buttons[] = {
      {"cmdRun", "RUN"}, {"cmdStop", "STOP"}, {"cmdSave", "SAVE"}, {"Command1", "QUIT"}};
  // The captions stay the design's English words under the French translation.
  for (const auto& [name, caption] : buttons) EXPECT_EQ(Find<QAbstractButton>(name)->text(), caption);
  EXPECT_EQ(Find<QLabel>("Label1")->text(), "mouvement au ralenti");
  EXPECT_EQ(Find("MainFrame")->accessibleName(),
            "Superposition d'un tir vertical et d'un mouvement horizontal uniforme");

  // The window's actions come back in the order they were added, so the expected list fixes their
  // order as well as their wording.
  QStringList actions;
  for (const QAction* action : form->actions()) actions << action->text();
  // The lesson's tools first: the window makes them with its controls, before its own commands.
  EXPECT_EQ(
      actions,
      QStringList({"Référentiel du chariot", "Vecteurs vitesse", "Composantes de la vitesse", "Variation de vitesse Δv",
                   "Pause", "Avancer d'un pas de temps", "Avancer d'une seconde simulée", "SAVE",
                   "Exporter l'animation dans Trajectoire-animation.gif", "Ajuster à l'écran",
                   "Tableau et graphiques des relevés", "Expérience\u00a0: vitesses, pesanteur, freinage", "QUIT",
                   "Taille d'origine", "Zoom avant", "Zoom arrière"}));
  EXPECT_EQ(Find("MainPicture")->accessibleName(), "Image du lancer");
  EXPECT_EQ(Find("lblClock")->accessibleDescription(), "Temps simulé");
  // Starts with the default speed, 100, and a no-break space before ';' as French requires.
  EXPECT_TRUE(
      Find("HscSpeed")->accessibleDescription().startsWith("100 pas de temps par seconde simulée" + kNbsp + ";"))
      << Find("HscSpeed")->accessibleDescription().toStdString();
}

TEST_F(InFrenchTest, TheRunIsDescribedInFrench) {
  // Sets the speed to 10, then runs; the description is read right after the click with no wait,
  // and must already tell of the landing.
  Find<QScrollBar>("HscSpeed")->setValue(10);
  Find<QAbstractButton>("cmdRun")->click();
  EXPECT_TRUE(Find("MainPicture")->accessibleDescription().contains("la balle est retombée sur le chariot"))
      << Find("MainPicture")->accessibleDescription().toStdString();
}

// The CSV a French class opens in its spreadsheet: French headings, decimal commas, fields apart by ';'.
TEST_F(InFrenchTest, TheSamplesAsDataAreInFrench) {
  // A hundred steps a second, the cart's frame and a decimal comma; only the heading line is
  // compared here, eight fields apart by ';'.
  const std::string csv = ExportData(100, ViewFrame::Cart, NumberText(","));
  // In the row checked below the height 130.2 is 55 + 80 - 4.8 at t = 1, and the ball's x equals
  // the cart's because in the cart's frame the ball stays above it, hence vx 0.
  EXPECT_EQ(QString::fromStdString(csv.substr(0, csv.find('\n'))),
            "t (s);x de la balle (unités, référentiel du chariot);hauteur de la balle (unités, référentiel du chariot);"
            "x du chariot (unités, référentiel du chariot);x de la balle de référence (unités, référentiel du "
            "chariot);hauteur de la balle de référence (unités, référentiel du chariot);vx de la balle (unités/s, "
            "référentiel du chariot);vy de la balle (unités/s, référentiel du chariot)");
  // Second 1 at 100 steps a second: taken at t = 0.9999993, a hundred single-precision steps of
  // 0.01; the cart at 50 + 40 x 80 / 4.8, the reference ball 40 t behind it, vy = 80 - 9.6 t.
  EXPECT_NE(csv.find("\n0,9999993;716,6667;130,2;716,6667;676,6667;130,2;0;70,40001\n"), std::string::npos) << csv;
}

TEST_F(InFrenchTest, HelpAndMistakesAreInFrench) {
  // The parsed command is a variant: help yields text to print, a misuse yields a refusal carrying
  // its message.
  const Command help = ParseCommandLine({"trajectoire", "--help"});
  ASSERT_TRUE(std::holds_alternative<command::PrintText>(help));
  const QString text = std::get<command::PrintText>(help).text;
  // Lines are matched verbatim, column padding included, so the alignment of the French help is
  // checked too.
  for (const QString& line :
       {QString("Utilisation"),  // the toolkit's own translation
        QString("  -h, --help                    Afficher cette aide."),
        QString("  --export-animation <fichier>  Enregistrer l'animation de tout le lancer en"),
        QString("  Ctrl+S              SAVE" + kNbsp + ": l'image dans Trajectoire.gif, dans le dossier courant"),
        QString("  Ctrl+Q              QUIT")}) {
    EXPECT_TRUE(text.contains(line)) << "lacks \"" << line.toStdString() << "\" in:\n" << text.toStdString();
  }

  // --speed on its own, without an export option, is refused.
  const Command mistake = ParseCommandLine({"trajectoire", "--speed", "50"});
  ASSERT_TRUE(std::holds_alternative<command::Refuse>(mistake));
  EXPECT_EQ(std::get<command::Refuse>(mistake).message,
            "--speed ne s'emploie qu'avec --export-animation ou --export-data.");
}

// Why a file could not be written, as a French user reads it: every sentence
// the program says of its own and every reason of the system that it words,
// none left in English; a path between « », a stray byte of it as U+FFFD.
TEST_F(InFrenchTest, WhyAFileCouldNotBeWrittenIsSaidInFrench) {
  // Each failure the program words itself, given no system error and a path, must read differently
  // from the English and not be empty.
  for (const WriteFailure::Case what : kOwnFailures) {
    const WriteFailure failure{what, 0, "/tmp/gone"};
    const QString french = WordWriteFailure(failure);
    EXPECT_NE(french, QString::fromStdString(English(failure))) << "left in English: " << English(failure);
    EXPECT_FALSE(french.isEmpty());
  }
  // Each system error the program words must also read differently from its English.
  for (const int error : WordedErrors()) {
    const WriteFailure failure = WriteFailure::System(error);
    EXPECT_NE(WordWriteFailure(failure), QString::fromStdString(English(failure))) << "left in English: " << error;
  }
  // The byte \xe9 standing alone is not valid UTF-8, so the path is shown with U+FFFD in its
  // place, between « » with no-break spaces.
  EXPECT_EQ(WordWriteFailure({WriteFailure::Case::DirectoryGone, ENOENT, "/tmp/Physique\xe9"}),
            "Le dossier «" + kNbsp + "/tmp/Physique\ufffd" + kNbsp + "» n'existe pas.");
  // A system reason is worded as a bare phrase with no final full stop, unlike the program's own
  // sentence about the missing directory.
  EXPECT_EQ(WordWriteFailure(WriteFailure::System(ENOSPC)), "Il n'y a plus de place sur le disque");
}

// In English, the system's reasons that the program words are the system's
// own words; any other is the system's.
TEST(WriteFailureTextTest, InEnglishTheSystemsReasonsAreTheSystemsWords) {
  // The C locale gives strerror_l the system's English texts whatever locale the process runs in;
  // it is freed once the loop is done.
  const locale_t english = newlocale(LC_ALL_MASK, "C", nullptr);
  for (const int error : WordedErrors()) {
    EXPECT_EQ(WordWriteFailure(WriteFailure::System(error)).toStdString(), strerror_l(error, english));
  }
  freelocale(english);
  EXPECT_EQ(WordWriteFailure({WriteFailure::Case::DirectoryGone, ENOENT, "/tmp/gone"}),
            "The directory \"/tmp/gone\" does not exist.");
  // This errno is compared with std::strerror in the current locale, decoded as local 8-bit, so
  // the line holds whatever language the system uses.
  EXPECT_EQ(WordWriteFailure(WriteFailure::System(EXDEV)), QString::fromLocal8Bit(std::strerror(EXDEV)));
}

// Arabic-Indic digits U+0660 to U+0669 and Extended Arabic-Indic digits U+06F0 to U+06F9, the ones
// Persian uses.
bool OnlyLatinDigits(const QString& text) {
  return !text.contains(QRegularExpression(QStringLiteral("[\u0660-\u0669\u06f0-\u06f9]")));
}

class LatinDigitsTest : public ::testing::TestWithParam<QLocale::Language> {
 protected:
  // The default locale is set per parameter and put back to C on teardown, so tests run later do
  // not inherit Arabic or Persian.
  LatinDigitsTest() { QLocale::setDefault(QLocale(GetParam())); }
  ~LatinDigitsTest() override { QLocale::setDefault(QLocale::c()); }
};

// Arabic and Persian write numbers in digits of their own by default; the
// program's numbers keep Latin digits beside the locale's decimal separator.
TEST_P(LatinDigitsTest, NumbersKeepLatinDigitsBesideTheLocalesSeparator) {
  // Guards that the locale really writes other digits; otherwise every check below would pass
  // trivially.
  ASSERT_NE(QLocale().zeroDigit(), "0") << "the locale writes Latin digits already: the test would prove nothing";
  MainWindow form{std::chrono::milliseconds{0}};
  form.findChild<QScrollBar*>("HscSpeed")->setValue(10);
  form.findChild<QAbstractButton*>("cmdRun")->click();
  // The landing at 16.68 s is shown as 16.7 with the locale's own separator between Latin digits.
  EXPECT_EQ(form.findChild<QLabel*>("lblClock")->text(), "16" + QLocale().decimalPoint() + "7 s");
  const QString description = form.findChild<QWidget*>("MainPicture")->accessibleDescription();
  EXPECT_TRUE(description.startsWith("16" + QLocale().decimalPoint() + "7 s: ")) << description.toStdString();
  EXPECT_TRUE(OnlyLatinDigits(description)) << description.toStdString();
  EXPECT_TRUE(form.findChild<QWidget*>("HscSpeed")->accessibleDescription().startsWith("10 time steps"));

  // The export's progress bar, at every value it shows.
  const QTemporaryDir directory;
  // The export writes into the current directory, so a temporary one is made current, then left
  // before the test ends and the temporary directory is removed.
  QDir::setCurrent(directory.path());
  QStringList shown;
  for (QAction* action : form.actions()) {
    // Ctrl+E starts the animation export, whose progress dialog is then looked up among the
    // window's children.
    if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_E)) action->trigger();
  }
  // The QPointer turns null once the dialog is deleted, which the wait below takes as the end of
  // the export, giving up after 30 seconds.
  QPointer<QProgressDialog> progress = form.findChild<QProgressDialog*>();
  ASSERT_NE(progress, nullptr);
  auto* bar = progress->findChild<QProgressBar*>();
  // Every text the bar shows is collected as its value changes; with the bar as context object,
  // the connection ends when the bar is destroyed.
  QObject::connect(bar, &QProgressBar::valueChanged, bar, [&] { shown << bar->text(); });
  EXPECT_TRUE(QTest::qWaitFor([&] { return progress.isNull(); }, 30000)) << "the export has not ended";
  QDir::setCurrent(QDir::tempPath());
  ASSERT_FALSE(shown.isEmpty());
  // Keeps every text that is not one to three Latin digits followed by '%', so "50%" passes while
  // Eastern digits or a spaced "50 %" are kept and fail.
  const QStringList otherDigits = shown.filter(QRegularExpression(QStringLiteral("^(?![0-9]{1,3}%$)")));
  EXPECT_TRUE(otherDigits.isEmpty()) << otherDigits.join(' ').left(200).toStdString();
}

// Names each instantiation by its language code, "ar" or "fa", so a failure shows which locale
// broke.
INSTANTIATE_TEST_SUITE_P(Locales, LatinDigitsTest, ::testing::Values(QLocale::Arabic, QLocale::Persian),
                         [](const auto& info) { return QLocale::languageToCode(info.param).toStdString(); });

}  // namespace
}  // namespace trajectoire::testing

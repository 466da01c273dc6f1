/*
 * Checks that ParseCommandLine turns a program's arguments into exactly one Command alternative:
 * ShowWindow, ExportAnimation, ExportData, PrintText for the help, or Refuse with a one-line
 * message. Most tests go through Parse, which builds the argument list, and then check which
 * alternative came back and what its fields hold. The last three tests check the file-name
 * helpers. ArgumentAsGiven and ArgumentsAsGiven read raw bytes into a QString, FileNameBytes turns
 * that string back into bytes, and Readable prepares a string for display. No state is shared
 * between calls, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <ostream>

#include "command_line/command_line.h"
#include "command_line/file_names.h"

namespace trajectoire {

// The tools as the options that set them, so that a failure names the ones that differ.
void PrintTo(const LessonTools& tools, std::ostream* out) {
  *out << "{view " << (tools.view == ViewFrame::Cart ? "cart" : "ground") << (tools.vectors ? ", vectors" : "")
       << (tools.components ? ", components" : "") << (tools.deltaV ? ", delta-v" : "") << "}";
}

// Placed in the namespace of ExperimentValues so that googletest finds it by argument-dependent
// lookup. A failed EXPECT_EQ then prints the four values by name instead of raw bytes.
void PrintTo(const ExperimentValues& v, std::ostream* out) {
  *out << "{cart " << v.cartSpeed << ", throw " << v.throwSpeed << ", gravity " << v.gravity << ", acceleration "
       << v.cartAcceleration << "}";
}

namespace testing {
namespace {

// The list is taken by value, so the prepend leaves the caller's list untouched. Tests write only
// the options; a program name goes in front, as the first element of argv would hold.
Command Parse(QStringList arguments) {
  arguments.prepend(QStringLiteral("trajectoire"));
  return ParseCommandLine(arguments);
}

// With nothing to do but open the window, every lesson tool starts off.
TEST(ParseCommandLineTest, NoArgumentsShowTheWindow) {
  const Command parsed = Parse({});
  ASSERT_TRUE(std::holds_alternative<command::ShowWindow>(parsed));
  EXPECT_TRUE(std::get<command::ShowWindow>(parsed).tools.AllOff());
}

// LessonTools is brace-initialised in the order view, vectors, components, deltaV. An empty {} is
// the ground view with everything off, the same as an explicit "--view ground".
struct ToolsCase {
  QStringList arguments;
  LessonTools tools;
};

// The same choices for the window and for the animation.
TEST(ParseCommandLineTest, TheLessonsToolsGoToTheWindowAndToTheAnimation) {
  // Each flag is tried alone and in pairs, with "--view" in both its separate and "=" spellings.
  // The last row gives all four tools in a scrambled order, so order of options must not matter.
  const ToolsCase cases[] = {
      {{"--view", "ground"}, {}},
      {{"--view=cart"}, {ViewFrame::Cart}},
      {{"--vectors"}, {ViewFrame::Ground, true}},
      {{"--components"}, {ViewFrame::Ground, false, true}},
      {{"--delta-v"}, {ViewFrame::Ground, false, false, true}},
      {{"--components", "--delta-v"}, {ViewFrame::Ground, false, true, true}},
      {{"--delta-v", "--view", "cart", "--components", "--vectors"}, {ViewFrame::Cart, true, true, true}},
  };
  for (const ToolsCase& c : cases) {
    // Named from the arguments, so a failure shows which row broke.
    const std::string name = c.arguments.join(' ').toStdString();
    const Command window = Parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<command::ShowWindow>(window)) << name;
    EXPECT_EQ(std::get<command::ShowWindow>(window).tools, c.tools) << name;
    // The same options with an animation export added must reach the export's tools unchanged.
    const Command animation = Parse(c.arguments + QStringList{"--export-animation", "t.gif"});
    ASSERT_TRUE(std::holds_alternative<command::ExportAnimation>(animation)) << name;
    EXPECT_EQ(std::get<command::ExportAnimation>(animation).tools, c.tools) << name;
  }
}

// The help must show the option for the view with its two allowed values, and the Shift+S key.
TEST(ParseCommandLineTest, HelpListsTheLessonsOptionsAndKeys) {
  const Command parsed = Parse({"--help"});
  ASSERT_TRUE(std::holds_alternative<command::PrintText>(parsed));
  const QString help = std::get<command::PrintText>(parsed).text;
  for (const char* listed : {"--view <ground|cart>", "--vectors", "--components", "--delta-v", "Shift+S"}) {
    EXPECT_TRUE(help.contains(QLatin1String(listed))) << "--help does not list " << listed;
  }
}

struct ExportCase {
  QStringList arguments;
  const char* file;
  int speed;
};

// When --speed is absent the speed is 100. Both "--opt value" and "--opt=value" work, --speed may
// come before the export option, and a name with a space stays one file name.
TEST(ParseCommandLineTest, ExportTakesAFileAndASpeedThatDefaultsToTheScrollBarsStart) {
  const ExportCase cases[] = {
      {{"--export-animation", "throw.gif"}, "throw.gif", 100},
      {{"--export-animation=throw.gif", "--speed", "1000"}, "throw.gif", 1000},
      {{"--speed=10", "--export-animation", "a b.gif"}, "a b.gif", 10},
  };
  for (const ExportCase& c : cases) {
    const Command parsed = Parse(c.arguments);
    const auto* exported = std::get_if<command::ExportAnimation>(&parsed);
    ASSERT_NE(exported, nullptr) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(exported->file, c.file);
    EXPECT_EQ(exported->speed, c.speed);
  }
}

// The toolkit's own options, as its documentation lists them, with a value
// where they take one, in the spellings the toolkit reads: one dash or two,
// and "=" where it accepts that.
TEST(ParseCommandLineTest, TheToolkitsOptionsAreLeftToTheToolkit) {
  // Each list must still open the window. The parser accepts these options and their values, in
  // one-dash, two-dash or "=" form, and does not report them as unknown.
  const QStringList accepted[] = {
      {"-platform", "wayland"},
      {"--platform", "xcb"},
      {"-platformpluginpath", "/plugins"},
      {"-platformtheme", "gtk3"},
      {"-plugin", "evdevtouch"},
      {"-display", ":1"},
      {"-style", "fusion"},
      {"-style=fusion"},
      {"-stylesheet", "big.qss"},
      {"-stylesheet=big.qss"},
      {"-reverse"},
      {"-widgetcount"},
      {"-qwindowgeometry", "800x480+0+0"},
      {"-qwindowtitle", "Physique"},
      {"-qwindowicon", "icon.png"},
      {"-session", "1234_5678"},
      {"-qmljsdebugger=port:1234"},
      {"-geometry", "800x480"},
      {"-title", "Physique"},
      {"-icon", "icon.png"},
      {"-name", "trajectoire"},
      {"-visual", "0x21"},
      {"-nograb"},
      {"-dograb"},
      {"-platform", "xcb", "-display", ":1", "-reverse", "-style", "fusion"},
  };
  for (const QStringList& arguments : accepted) {
    EXPECT_TRUE(std::holds_alternative<command::ShowWindow>(Parse(arguments))) << arguments.join(' ').toStdString();
  }

  // A toolkit option mixed with an export does not disturb it. The program's own "-speed" written
  // with one dash is read as --speed, giving speed 10.
  const Command exported = Parse({"-platform", "offscreen", "--export-animation", "t.gif", "-speed", "10"});
  const auto* request = std::get_if<command::ExportAnimation>(&exported);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->file, "t.gif");
  EXPECT_EQ(request->speed, 10);

  // The help is built from the program's options alone, so none of the toolkit's own option names
  // appear, but the program's export does.
  const Command help = Parse({"--help"});
  const QString helpText = std::get<command::PrintText>(help).text;
  for (const char* option : {"qwindowgeometry", "stylesheet", "widgetcount"}) {
    EXPECT_FALSE(helpText.contains(option)) << "the help is the program's own, not " << option;
  }
  EXPECT_TRUE(helpText.contains("--export-animation"));
}

struct DataCase {
  QStringList arguments;
  const char* file;
  int speed;
  ViewFrame view;
};

// Data exports default to speed 100 and the ground view. A lone "-" is accepted as a file name
// like any other.
TEST(ParseCommandLineTest, TheDataExportTakesAFileASpeedAndAView) {
  const DataCase cases[] = {
      {{"--export-data", "throw.csv"}, "throw.csv", 100, ViewFrame::Ground},
      {{"--export-data=-", "--speed", "10", "--view", "cart"}, "-", 10, ViewFrame::Cart},
      {{"--view=ground", "--speed=1000", "--export-data", "a b.csv"}, "a b.csv", 1000, ViewFrame::Ground},
  };
  for (const DataCase& c : cases) {
    const Command parsed = Parse(c.arguments);
    const auto* exported = std::get_if<command::ExportData>(&parsed);
    ASSERT_NE(exported, nullptr) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(exported->file, c.file);
    EXPECT_EQ(exported->speed, c.speed);
    EXPECT_EQ(exported->view, c.view) << c.arguments.join(' ').toStdString();
  }
}

struct MistakeCase {
  QStringList arguments;
  const char* saying;
};

// Every row must be refused with a message that contains the expected fragment. Worked cases:
// --speed 9 falls below the range of 10 to 1000; --speed without an export is refused; two exports
// at once are refused; the lesson tools are refused with --export-data. View values are
// case-sensitive, so "Cart" fails. A flag given a value, as in "--vectors=yes", is an error.
TEST(ParseCommandLineTest, MistakesAreRefusedWithWhatIsWrong) {
  const MistakeCase cases[] = {
      {{"--bogus"}, "bogus"},
      {{"--help-all"}, "help-all"},
      {{"stray"}, "stray"},
      {{"--export-animation"}, "export-animation"},
      {{"--export-animation", "t.gif", "--speed", "9"}, "from 10 to 1000, not '9'"},
      {{"--export-animation", "t.gif", "--speed", "1001"}, "not '1001'"},
      {{"--export-animation", "t.gif", "--speed", "fast"}, "not 'fast'"},
      {{"--speed", "50"}, "--speed goes with --export-animation or --export-data"},
      {{"--export-animation", ""}, "--export-animation needs a file name"},
      {{"--export-data"}, "export-data"},
      {{"--export-data", ""}, "--export-data needs a file name"},
      {{"--export-data", "t.csv", "--speed", "0"}, "not '0'"},
      {{"--export-data", "t.csv", "--export-animation", "t.gif"}, "one at a time"},
      {{"--export-data", "t.csv", "--vectors"}, "not with --export-data"},
      {{"--export-data", "t.csv", "--view", "top"}, "not 'top'"},
      {{"--view", "sideways"}, "--view takes ground or cart, not 'sideways'"},
      {{"--view", "Cart", "--export-animation", "t.gif"}, "not 'Cart'"},
      {{"--view"}, "view"},
      {{"--vectors=yes"}, "vectors"},
      // A word after one dash is one option, as the toolkit reads it, never a row of letters.
      {{"-foo"}, "Unknown option 'foo'."},
      {{"-export"}, "Unknown option 'export'."},
      {{"-platform"}, "Missing value after '-platform'."},
      {{"-display"}, "Missing value after '-display'."},
      // Options of the toolkit's X11 days that it no longer reads.
      {{"-fn", "fixed"}, "Unknown option 'fn'."},
      {{"-bg", "white"}, "Unknown option 'bg'."},
  };
  // Besides containing the fragment, each message must fit on one line, with no newline inside.
  for (const MistakeCase& c : cases) {
    const Command parsed = Parse(c.arguments);
    const auto* refused = std::get_if<command::Refuse>(&parsed);
    ASSERT_NE(refused, nullptr) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(refused->message.contains(c.saying)) << refused->message.toStdString();
    EXPECT_FALSE(refused->message.contains('\n')) << "one line: " << refused->message.toStdString();
  }
}

// With no options the values are cart 40, throw 80, gravity 9.6 and acceleration 0. Each row
// changes some of them and shows the others keeping these defaults.
struct ExperimentCase {
  QStringList arguments;
  ExperimentValues values;
};

// The same values for the window and both exports; a decimal comma reads as a point.
TEST(ParseCommandLineTest, TheExperimentsValuesGoToTheWindowAndBothExports) {
  // "9,6" reads as 9.6, a leading "+" is accepted, and the bounds 0, 100, 1 and -10 are all
  // allowed.
  const ExperimentCase cases[] = {
      {{}, {}},
      {{"--cart-speed", "80"}, {80, 80, 9.6, 0}},
      {{"--throw-speed=0", "--gravity", "30"}, {40, 0, 30, 0}},
      {{"--cart-acceleration", "-2.5", "--gravity", "9,6"}, {40, 80, 9.6, -2.5}},
      {{"--cart-acceleration=-10", "--cart-speed", "100", "--throw-speed", "100", "--gravity", "1"},
       {100, 100, 1, -10}},
      {{"--cart-speed", "0", "--cart-acceleration", "+10"}, {0, 80, 9.6, 10}},
  };
  for (const ExperimentCase& c : cases) {
    const std::string name = c.arguments.join(' ').toStdString();
    const Command window = Parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<command::ShowWindow>(window)) << name;
    EXPECT_EQ(std::get<command::ShowWindow>(window).experiment, c.values) << name;
    const Command animation = Parse(c.arguments + QStringList{"--export-animation", "t.gif"});
    ASSERT_TRUE(std::holds_alternative<command::ExportAnimation>(animation)) << name;
    EXPECT_EQ(std::get<command::ExportAnimation>(animation).experiment, c.values) << name;
    const Command data = Parse(c.arguments + QStringList{"--export-data", "t.csv"});
    ASSERT_TRUE(std::holds_alternative<command::ExportData>(data)) << name;
    EXPECT_EQ(std::get<command::ExportData>(data).experiment, c.values) << name;
  }
}

// The ranges are gravity 1 to 30, cart and throw speed 0 to 100, and acceleration -10 to 10. Only
// plain decimals are read: an exponent, an inner space, a second point, "nan", an empty value or a
// digit string too long to be in range is refused. The value check also runs alongside either
// export.
TEST(ParseCommandLineTest, AnExperimentsValueOutOfRangeOrNoNumberIsRefused) {
  const MistakeCase cases[] = {
      {{"--gravity", "0.5"}, "--gravity takes a number from 1 to 30, not '0.5'."},
      {{"--gravity", "31"}, "not '31'"},
      {{"--cart-speed", "fast"}, "--cart-speed takes a number from 0 to 100, not 'fast'."},
      {{"--cart-speed", "100.01"}, "not '100.01'"},
      {{"--throw-speed", "-1"}, "--throw-speed takes a number from 0 to 100, not '-1'."},
      {{"--throw-speed", ""}, "not ''"},
      {{"--cart-acceleration", "-10.5"}, "--cart-acceleration takes a number from -10 to 10, not '-10.5'."},
      {{"--cart-acceleration", "nan"}, "not 'nan'"},
      {{"--cart-speed", "1e2"}, "not '1e2'"},
      {{"--cart-speed", "4 0"}, "not '4 0'"},
      {{"--cart-speed", "1.2.3"}, "not '1.2.3'"},
      {{"--cart-speed", "99999999999999999999"}, "not '99999999999999999999'"},
      {{"--export-data", "t.csv", "--gravity", "0"}, "--gravity takes"},
      {{"--export-animation", "t.gif", "--cart-speed", "-3"}, "--cart-speed takes"},
      {{"--gravity"}, "gravity"},
  };
  for (const MistakeCase& c : cases) {
    const Command parsed = Parse(c.arguments);
    const auto* refused = std::get_if<command::Refuse>(&parsed);
    ASSERT_NE(refused, nullptr) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(refused->message.contains(c.saying)) << refused->message.toStdString();
    EXPECT_FALSE(refused->message.contains('\n')) << "one line: " << refused->message.toStdString();
  }
}

// On Linux a file name is bytes. Each name of the table is written under its
// very bytes, by both exports and in both spellings of the option: two names
// that differ in a byte that is no UTF-8 never become one.
TEST(ParseCommandLineTest, AFileNameKeepsItsBytes) {
  // The table mixes one valid UTF-8 name with byte sequences that UTF-8 rejects. Each must survive
  // ArgumentAsGiven followed by FileNameBytes unchanged, and reach the export's file field byte
  // for byte.
  const std::string names[] = {
      "x\xe9.csv",         // Latin-1 é
      "x\xe8.csv",         // Latin-1 è: another file
      "x\xc3\xa9.csv",     // é in UTF-8, a character
      "\xf0\x9f\x8e\x88",  // a character beyond U+FFFF
      "\xed\xb2\x80",      // a surrogate in UTF-8's form, which UTF-8 forbids
      "\xc0\xaf.gif",      // an overlong "/"
      "\xe2\x82.gif",      // a character cut short
      "\xf4\x90\x80\x80",  // past U+10FFFF
      "\xff\xfe",         "-",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(::testing::PrintToString(name));
    EXPECT_EQ(FileNameBytes(ArgumentAsGiven(name)), name);
    // Each row is exactly three arguments, so one argv size fits all. The "=" spellings get a
    // harmless third option to fill the place of the separate value.
    const std::string spellings[][3] = {{"trajectoire", "--export-data", name},
                                        {"trajectoire", "--export-data=" + name, "--view=cart"},
                                        {"trajectoire", "--export-animation", name},
                                        {"trajectoire", "--export-animation=" + name, "--vectors"}};
    for (const auto& spelling : spellings) {
      const char* argv[] = {spelling[0].c_str(), spelling[1].c_str(), spelling[2].c_str()};
      // Built from raw C strings, the way main receives them, instead of from a QStringList, so
      // the bytes that reach the parser are exactly those in the table.
      const Command parsed = ParseCommandLine(ArgumentsAsGiven(3, argv));
      if (const auto* data = std::get_if<command::ExportData>(&parsed)) {
        EXPECT_EQ(data->file, name) << spelling[1];
      } else if (const auto* animation = std::get_if<command::ExportAnimation>(&parsed)) {
        EXPECT_EQ(animation->file, name) << spelling[1];
      } else {
        ADD_FAILURE() << spelling[1] << " was not taken for an export";
      }
    }
  }
  // Two single bytes that are no UTF-8 must give different strings, or two files would collapse
  // into one. Valid UTF-8 must still decode to the real character.
  EXPECT_NE(ArgumentAsGiven("x\xe9.csv"), ArgumentAsGiven("x\xe8.csv"));
  EXPECT_EQ(ArgumentAsGiven("x\xc3\xa9"), QString::fromUtf8("x\u00e9")) << "a valid character is read as one";
}

// Messages show a byte that is no character as U+FFFD; a character beyond
// U+FFFF, whose second half may look like such a byte, stays itself.
TEST(ParseCommandLineTest, AStrayByteReadsAsTheReplacementCharacter) {
  // Each stray 0xE9 byte shows as U+FFFD, so "gone\xe9/x\xe9.csv" gets two replacement characters.
  // A real pair of UTF-16 halves, such as U+10080, must pass through untouched.
  EXPECT_EQ(Readable(ArgumentAsGiven("gone\xe9/x\xe9.csv")), QString::fromUtf8("gone\ufffd/x\ufffd.csv"));
  const QString beyond = QString::fromUtf8("\xf0\x90\x82\x80");  // U+10080: D800 DC80
  EXPECT_EQ(Readable(beyond), beyond);
  // An unknown option carrying a stray byte is echoed in the refusal. Once made readable, that
  // byte appears as U+FFFD right after "bogus".
  const Command parsed = Parse({"--bogus" + ArgumentAsGiven("\xe9")});
  ASSERT_TRUE(std::holds_alternative<command::Refuse>(parsed));
  EXPECT_TRUE(Readable(std::get<command::Refuse>(parsed).message).contains(QString::fromUtf8("bogus\ufffd")));
}

// A name that stands for no bytes is refused as a mistake, status 2: never
// written under another name.
TEST(ParseCommandLineTest, ANameThatNoFileCanHaveIsRefused) {
  // These are three strings no file can be named by: a lone first half of a pair, a second half
  // that would read back as the valid character "A", and an embedded NUL. FileNameBytes gives
  // nullopt for each, and both exports refuse them instead of writing under some other name.
  const QString lone = QString(QChar(0xD800));        // half a character
  const QString belowBytes = QString(QChar(0xDC41));  // would stand for "A", which is a character of its own
  const QString nul = QString(QChar(0));
  for (const QString& name : {"x" + lone + ".csv", "x" + belowBytes, "x" + nul + "y"}) {
    EXPECT_EQ(FileNameBytes(name), std::nullopt);
    for (const char* option : {"--export-data", "--export-animation"}) {
      const Command parsed = Parse({option, name});
      const auto* refused = std::get_if<command::Refuse>(&parsed);
      ASSERT_NE(refused, nullptr) << option;
      EXPECT_TRUE(refused->message.contains("cannot be a file name")) << refused->message.toStdString();
    }
  }
}

}  // namespace
}  // namespace testing
}  // namespace trajectoire

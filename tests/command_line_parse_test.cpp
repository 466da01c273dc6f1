#include <gtest/gtest.h>

#include <QCoreApplication>
#include <ostream>

#include "command_line/command_line.h"

namespace trajectoire {

// The tools as the options that set them, so that a failure names the ones that differ.
void PrintTo(const LessonTools& tools, std::ostream* out) {
  *out << "{view " << (tools.view == ViewFrame::Cart ? "cart" : "ground") << (tools.vectors ? ", vectors" : "")
       << (tools.components ? ", components" : "") << (tools.deltaV ? ", delta-v" : "") << "}";
}

namespace testing {
namespace {

Command Parse(QStringList arguments) {
  arguments.prepend(QStringLiteral("trajectoire"));
  return ParseCommandLine(arguments);
}

TEST(ParseCommandLineTest, NoArgumentsShowTheWindow) {
  const Command parsed = Parse({});
  ASSERT_TRUE(std::holds_alternative<command::ShowWindow>(parsed));
  EXPECT_TRUE(std::get<command::ShowWindow>(parsed).tools.AllOff());
}

struct ToolsCase {
  QStringList arguments;
  LessonTools tools;
};

// The same choices for the window and for the animation.
TEST(ParseCommandLineTest, TheLessonsToolsGoToTheWindowAndToTheAnimation) {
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
    const std::string name = c.arguments.join(' ').toStdString();
    const Command window = Parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<command::ShowWindow>(window)) << name;
    EXPECT_EQ(std::get<command::ShowWindow>(window).tools, c.tools) << name;
    const Command animation = Parse(c.arguments + QStringList{"--export-animation", "t.gif"});
    ASSERT_TRUE(std::holds_alternative<command::ExportAnimation>(animation)) << name;
    EXPECT_EQ(std::get<command::ExportAnimation>(animation).tools, c.tools) << name;
  }
}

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

  const Command exported = Parse({"-platform", "offscreen", "--export-animation", "t.gif", "-speed", "10"});
  const auto* request = std::get_if<command::ExportAnimation>(&exported);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->file, "t.gif");
  EXPECT_EQ(request->speed, 10);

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
  for (const MistakeCase& c : cases) {
    const Command parsed = Parse(c.arguments);
    const auto* refused = std::get_if<command::Refuse>(&parsed);
    ASSERT_NE(refused, nullptr) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(refused->message.contains(c.saying)) << refused->message.toStdString();
    EXPECT_FALSE(refused->message.contains('\n')) << "one line: " << refused->message.toStdString();
  }
}

}  // namespace
}  // namespace testing
}  // namespace trajectoire

// The samples as data in the real program, as a class uses them: the data
// window opened by its key during a run, filling once a second, the rows
// copied to the clipboard, the CSV and the graphs saved through the file
// dialogs; the same run gives the same numbers as the command line.
//
// With TRAJECTOIRE_DATA_SCREENSHOT=file.png set, it also writes a screenshot
// of the data window at the end of the run; the English one is in the README.

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "e2e/child_process.h"
#include "e2e/picture_search.h"
#include "e2e/program_on_screen.h"
#include "e2e/screen_layout.h"
#include "main_window/layout.h"
#include "support/delimited_reader.h"

namespace trajectoire::e2e {
namespace {

using namespace std::chrono_literals;
using testing::DelimitedLine;
using testing::ReadDelimited;

constexpr QSize kScreen{1920, 1080};

// A class in English, with decimal points and fields apart by ',' in the CSV,
// or in French, with decimal commas and fields apart by ';'.
struct ClassCase {
  const char* name;
  const char* lang;
  char fieldSeparator;
};

void PrintTo(const ClassCase& c, std::ostream* out) { *out << c.name; }

Environment InLanguage(const ClassCase& c) {
  return {std::string("LANG=") + c.lang, "LANGUAGE=", "LC_ALL=", "LC_NUMERIC=", "LC_MESSAGES="};
}
// The curves' colours, as the graphs draw them.
const Colour kCurves[] = {RGB(0x00, 0x72, 0xb2), RGB(0xd5, 0x5e, 0x00), RGB(0x56, 0xb4, 0xe9),
                          RGB(0xe6, 0x9f, 0x00), RGB(0x00, 0x9e, 0x73), RGB(0xcc, 0x79, 0xa7)};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<Colour> ColoursOf(const Picture& picture) { return {picture.pixels.begin(), picture.pixels.end()}; }

class DataOnScreen : public ProgramOnScreen, public ::testing::WithParamInterface<ClassCase> {
 protected:
  // Saves through the file dialog that `keys` open in the data window, as
  // it proposes, and reads back the file it names.
  std::string SaveWithDialog(const std::string& keys, const std::filesystem::path& file) {
    display->PressKey(data, keys);
    const WindowId dialog = NewWindow("the file dialog", {window, data});
    display->PressKey(dialog, "Return");
    WaitFor(file.filename().string(), [&] { return std::filesystem::is_regular_file(file); });
    WaitFor("the dialog to close", [&] { return display->VisibleWindowsOf(program->pid()).size() == 2; });
    return ReadFile(file);
  }

  // The rows as the clipboard has them after Ctrl+A, Ctrl+C in the table.
  std::vector<DelimitedLine> CopiedRows() {
    display->PressKey(data, "ctrl+a");
    display->PressKey(data, "ctrl+c");
    return ReadDelimited(display->Clipboard(), '\t');
  }

  std::filesystem::path InWorkDir(const char* name) const {
    return std::filesystem::path(workDir.path().toStdString()) / name;
  }

  WindowId data = 0;
};

TEST_P(DataOnScreen, OpenedByItsKeyDuringARunItFillsCopiesAndSaves) {
  Start(kScreen, InLanguage(GetParam()));
  const CommandResult exported = RunCommand(
      {TRAJECTOIRE_PROGRAM, "--export-data", "-"},
      EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "LANG", "LANGUAGE", "LC_ALL", "LC_NUMERIC", "LC_MESSAGES"},
                         InLanguage(GetParam())));
  ASSERT_EQ(exported.status, 0);
  const std::vector<DelimitedLine> csv = ReadDelimited(exported.output, GetParam().fieldSeparator);
  ASSERT_EQ(csv.size(), 18u) << exported.output;

  display->Click(ScreenLayout(kScreen).CentreOf(layout::kRun));
  std::this_thread::sleep_for(1500ms);
  display->PressKey(window, "t");
  data = NewWindow("the data window", {window});
  // Beside the frame on a wide screen, the throw in sight; the program's name once in its title.
  WaitFor("the data window in its place", [&] { return display->Geometry(data).x() > 0; });
  EXPECT_FALSE(display->Geometry(data).intersects(ScreenLayout(kScreen).Frame())) << "the data window covers the throw";
  const std::string title = display->Name(data);
  EXPECT_NE(title.find("Trajectoire"), std::string::npos) << title;
  EXPECT_EQ(title.find("Trajectoire"), title.rfind("Trajectoire")) << title;

  // A line a second: the rows copied grow until the ball lands.
  std::vector<std::size_t> seen;
  WaitFor(
      "the whole run in the data window",
      [&] {
        const std::size_t lines = CopiedRows().size();
        if (seen.empty() || seen.back() != lines) seen.push_back(lines);
        if (lines < 18) std::this_thread::sleep_for(300ms);
        return lines == 18;
      },
      40s);
  ASSERT_GE(seen.size(), 3u) << "the table did not fill during the run";
  EXPECT_LT(seen.front(), 10u) << "opened 1.5 s into a run of 16.7 s";
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(CopiedRows(), csv) << "the clipboard holds other numbers than --export-data";

  // Dragged larger, as a class would to see the three graphs at once.
  display->Place(data, QRect(0, 0, 1200, 820));
  WaitFor("the data window enlarged", [&] { return display->Geometry(data) == QRect(0, 0, 1200, 820); });
  std::this_thread::sleep_for(500ms);
  if (const char* path = std::getenv("TRAJECTOIRE_DATA_SCREENSHOT")) {
    SavePng(Still(display->Geometry(data)), path);
  }
  const std::set<Colour> onScreen = ColoursOf(Still(display->Geometry(data)));
  for (const Colour curve : kCurves)
    EXPECT_TRUE(onScreen.contains(curve)) << "no curve of colour " << std::hex << curve;

  EXPECT_EQ(SaveWithDialog("ctrl+s", InWorkDir("Trajectoire.csv")), exported.output)
      << "the window's CSV and --export-data's differ";
  SaveWithDialog("ctrl+g", InWorkDir("Trajectoire-graph.png"));
  const QImage graph(QString::fromStdString(InWorkDir("Trajectoire-graph.png").string()), "PNG");
  ASSERT_FALSE(graph.isNull()) << "the graphs' picture is no PNG";
  QSet<QRgb> inFile;
  for (int y = 0; y < graph.height(); ++y) {
    for (int x = 0; x < graph.width(); ++x) inFile.insert(graph.pixel(x, y) & 0xffffff);
  }
  for (const Colour curve : kCurves) {
    EXPECT_TRUE(inFile.contains(qRgb(RedOf(curve), GreenOf(curve), BlueOf(curve)) & 0xffffff))
        << "the PNG has no curve of colour " << std::hex << curve;
  }

  display->PressKey(data, "t");
  WaitFor("the data window to close", [&] { return display->VisibleWindowsOf(program->pid()).size() == 1; });
  Press("ctrl+q");
  ExpectExitWithStatusZero();
}

INSTANTIATE_TEST_SUITE_P(Classes, DataOnScreen,
                         ::testing::Values(ClassCase{"English", "C.UTF-8", ','},
                                           ClassCase{"French", "fr_FR.UTF-8", ';'}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trajectoire::e2e

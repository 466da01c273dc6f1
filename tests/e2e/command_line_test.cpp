// The real program started from a shell where no display can be reached, as
// happens from a remote shell or a service: what needs no window works, and
// what does says so in one line and ends with status 1, never with an abort.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/program_on_screen.h"
#include "e2e/virtual_display.h"
#include "main_window/main_window.h"
#include "support/animated_gif_decoding.h"
#include "support/fifo_reader.h"

namespace trajectoire::e2e {
namespace {

using namespace std::chrono_literals;

struct Outcome {
  int status;
  std::string out;
  std::string errors;
};

// A file that takes what the program writes on one stream.
class Capture {
 public:
  Capture() : descriptor_(mkstemp(path_)) {}
  ~Capture() {
    close(descriptor_);
    std::filesystem::remove(path_);
  }
  int descriptor() const { return descriptor_; }
  std::string Text() const {
    std::ifstream in(path_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  char path_[32] = "/tmp/trajectoire-out-XXXXXX";
  int descriptor_;
};

// How the program is started, beside its arguments.
struct Start {
  Environment environment{};          // what DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR or the language is
  std::vector<std::string> runner{};  // a command that runs it, such as setpriv
  int out = -1;                       // its standard output; -1: one captured
  int errors = -1;                    // its standard error; -1: one captured
};

// Runs the program with `arguments`, without any display, without a runtime
// directory where a Wayland socket might be found, and in English, the
// language of its sources, unless `start` names a display or a language.
Outcome RunProgram(const std::vector<std::string>& arguments, const Start& start = {}) {
  Capture out;
  Capture errors;
  std::vector<std::string> argv = start.runner;
  if (!argv.empty()) argv[0] = FoundOnPath(argv[0]);
  argv.push_back(TRAJECTOIRE_PROGRAM);
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::optional<int> status;
  {
    ChildProcess program(Launch{argv,
                                EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM",
                                                    "LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"},
                                                   start.environment),
                                "/tmp", start.out >= 0 ? start.out : out.descriptor(),
                                start.errors >= 0 ? start.errors : errors.descriptor()});
    status = program.WaitForExit(10s);
  }
  if (!status) throw std::runtime_error("still running after 10 s");
  return Outcome{*status, out.Text(), errors.Text()};
}

long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A terminal for the program's standard error, where it shows its progress.
class Terminal {
 public:
  Terminal() : main_(posix_openpt(O_RDWR | O_NOCTTY)) {
    if (main_ < 0 || grantpt(main_) != 0 || unlockpt(main_) != 0) throw std::runtime_error("no terminal");
    side_ = open(ptsname(main_), O_RDWR | O_NOCTTY);
    if (side_ < 0) throw std::runtime_error("no terminal");
  }
  ~Terminal() {
    if (side_ >= 0) close(side_);
    close(main_);
  }
  int descriptor() const { return side_; }
  // What the program wrote, once it has ended.
  std::string Text() {
    close(side_);
    side_ = -1;
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(main_, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    return text;
  }

 private:
  int main_;
  int side_ = -1;
};

struct NoDisplayCase {
  const char* name;
  Environment display;  // what DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR are, if anything
  const char* saying;   // how the line names what was tried
};

class WithoutDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(WithoutDisplayTest, TheWindowSaysSoInOneLineAndExitsWithStatusOne) {
  const Outcome outcome = RunProgram({}, {.environment = GetParam().display});
  EXPECT_EQ(outcome.status, 1) << "134 is an abort; it said: " << outcome.errors;
  EXPECT_EQ(Lines(outcome.errors), 1) << outcome.errors;
  EXPECT_NE(outcome.errors.find(GetParam().saying), std::string::npos) << outcome.errors;
  EXPECT_NE(outcome.errors.find("xvfb-run"), std::string::npos) << "says how to run it with one: " << outcome.errors;
}

// Display :87 is one no test starts; no test makes a socket in /tmp/trajectoire-none.
INSTANTIATE_TEST_SUITE_P(
    Displays, WithoutDisplayTest,
    ::testing::Values(
        NoDisplayCase{"Unset", {}, "no display is set (neither WAYLAND_DISPLAY nor DISPLAY)"},
        NoDisplayCase{"Unreachable", {"DISPLAY=:87"}, "the X display \":87\" cannot be reached"},
        NoDisplayCase{"DeadWaylandSocket",
                      {"WAYLAND_DISPLAY=wayland-none", "XDG_RUNTIME_DIR=/tmp/trajectoire-none"},
                      "the Wayland socket \"/tmp/trajectoire-none/wayland-none\" cannot be reached"},
        NoDisplayCase{"WaylandSocketAsAPath",
                      {"WAYLAND_DISPLAY=/tmp/trajectoire-none/wayland-none"},
                      "the Wayland socket \"/tmp/trajectoire-none/wayland-none\" cannot be reached"},
        NoDisplayCase{"WaylandWithoutRuntimeDir",
                      {"WAYLAND_DISPLAY=wayland-none"},
                      "the Wayland socket \"wayland-none\" cannot be reached (XDG_RUNTIME_DIR is not set)"},
        NoDisplayCase{"Both",
                      {"DISPLAY=:87", "WAYLAND_DISPLAY=wayland-none", "XDG_RUNTIME_DIR=/tmp/trajectoire-none"},
                      "neither the Wayland socket \"/tmp/trajectoire-none/wayland-none\" nor the X display \":87\" "
                      "can be reached"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineTest, HelpAndVersionNeedNoDisplay) {
  const Outcome version = RunProgram({"--version"});
  EXPECT_EQ(version.status, 0) << version.errors;
  EXPECT_EQ(version.out, "trajectoire " TRAJECTOIRE_VERSION "\n");

  const Outcome help = RunProgram({"--help"});
  EXPECT_EQ(help.status, 0) << help.errors;
  for (const char* key : {"F11", "Escape", "Ctrl+Plus", "Ctrl+0", "Ctrl+S", "Ctrl+Q", "--version", "--view",
                          "--vectors", "--components", "--delta-v", "Shift+S", "--export-data"}) {
    EXPECT_NE(help.out.find(key), std::string::npos) << "--help does not mention " << key;
  }
}

// With no DISPLAY in its environment, only the toolkit's options can lead it to the X server.
TEST(CommandLineTest, TheToolkitsOptionsReachTheToolkit) {
  const VirtualDisplay display({1024, 768});
  ChildProcess program(Launch{{TRAJECTOIRE_PROGRAM, "-platform", "xcb", "-display", display.name()},
                              EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {}),
                              "/tmp"});
  WaitWhileRunning(program, "the window on " + display.name(),
                   [&] { return !display.VisibleWindowsOf(program.pid()).empty(); });
}

TEST(CommandLineTest, AMistakeIsOneLineAndStatusTwo) {
  for (const std::string mistake : {"bogus", "stray", "sideways"}) {
    const Outcome outcome = RunProgram(mistake == "bogus"      ? std::vector<std::string>{"--bogus"}
                                       : mistake == "sideways" ? std::vector<std::string>{"--view", "sideways"}
                                                               : std::vector<std::string>{mistake});
    EXPECT_EQ(outcome.status, 2) << mistake;
    EXPECT_EQ(Lines(outcome.errors), 1) << outcome.errors;
    EXPECT_NE(outcome.errors.find("'" + mistake + "'"), std::string::npos) << "names the mistake: " << outcome.errors;
    EXPECT_EQ(outcome.out, "");
  }
}

// An experiment's value out of range or no number, for the window or an export: one line, status 2,
// no file, in the user's language.
TEST(CommandLineTest, AnExperimentsValueOutOfRangeIsOneLineAndStatusTwo) {
  const std::string file = "/nonexistent-folder-never-written/t.csv";
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--gravity", "0"},
                                                    {"--cart-speed", "fast"},
                                                    {"--export-data", file, "--cart-acceleration", "-11"},
                                                    {"--export-animation", file, "--throw-speed", "1e3"}}) {
    const Outcome outcome = RunProgram(arguments);
    EXPECT_EQ(outcome.status, 2) << arguments[1];
    EXPECT_EQ(Lines(outcome.errors), 1) << outcome.errors;
    EXPECT_NE(outcome.errors.find("'" + arguments.back() + "'"), std::string::npos) << outcome.errors;
  }
  const Outcome inFrench = RunProgram({"--gravity", "31"}, {.environment = {"LANG=fr_FR.UTF-8", "LANGUAGE=fr"}});
  EXPECT_NE(inFrench.errors.find("--gravity prend un nombre de 1 à 30"), std::string::npos) << inFrench.errors;
}

struct LanguageCase {
  const char* name;
  Environment language;
  // What the program then says, in that language: --help, of its own and
  // through the toolkit; a mistake; no display.
  std::vector<std::string> sayings;
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class LanguageTest : public ::testing::TestWithParam<LanguageCase> {};

// The user's languages come from LANGUAGE, a list by preference, else from
// LC_ALL, LC_MESSAGES or LANG; the design's own texts stay in every language.
TEST_P(LanguageTest, TheProgramSpeaksTheFirstOfTheUsersLanguagesThatItKnows) {
  const Outcome help = RunProgram({"--help"}, {.environment = GetParam().language});
  const Outcome mistake =
      RunProgram({"--export-animation", "t.gif", "--speed", "5"}, {.environment = GetParam().language});
  const Outcome window = RunProgram({}, {.environment = GetParam().language});
  EXPECT_EQ(help.status, 0) << help.errors;
  EXPECT_EQ(mistake.status, 2) << mistake.errors;
  EXPECT_EQ(Lines(mistake.errors), 1) << mistake.errors;
  EXPECT_EQ(window.status, 1) << window.errors;
  EXPECT_EQ(Lines(window.errors), 1) << window.errors;
  const std::string said = help.out + mistake.errors + window.errors;
  for (const std::string& saying : GetParam().sayings) {
    EXPECT_NE(said.find(saying), std::string::npos) << "does not say \"" << saying << "\":\n" << said;
  }
  for (const char* design : {"SAVE", "QUIT", "Trajectoire.gif", "Trajectoire-animation.gif", "xvfb-run trajectoire"}) {
    EXPECT_NE(said.find(design), std::string::npos) << "lacks \"" << design << "\":\n" << said;
  }
}

const std::vector<std::string> kEnglish{"Displays this help.", "Displays version information.",
                                        "--speed takes a whole number from 10 to 1000, not '5'.",
                                        "cannot show its window"};
const std::vector<std::string> kFrench{"Afficher cette aide.", "Afficher les informations de version.",
                                       "--speed prend un nombre entier de 10 à 1000, et non «\u00a05\u00a0».",
                                       "impossible d'afficher la fenêtre"};

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTest,
    ::testing::Values(LanguageCase{"French", {"LANG=fr_FR.UTF-8"}, kFrench},
                      LanguageCase{"FrenchOfCanada", {"LC_ALL=fr_CA.UTF-8"}, kFrench},
                      LanguageCase{"FrenchAfterOneItDoesNotKnow", {"LANG=de_DE.UTF-8", "LANGUAGE=de:fr"}, kFrench},
                      LanguageCase{"EnglishBeforeFrench", {"LANG=fr_FR.UTF-8", "LANGUAGE=en_GB:fr"}, kEnglish},
                      LanguageCase{"OneItDoesNotKnow", {"LANG=de_DE.UTF-8"}, kEnglish},
                      LanguageCase{"None", {}, kEnglish}),
    [](const auto& info) { return std::string(info.param.name); });

// A directory of its own for each export, removed afterwards.
class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/trajectoire-export-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    directory = name;
  }
  void TearDown() override {
    if (mounted) umount2(directory.c_str(), MNT_DETACH);
    std::filesystem::remove_all(directory);
  }

  // A small file system of its own on the test's directory, which only root may mount.
  bool MountSmallDisk() {
    mounted = mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=1m") == 0;
    return mounted;
  }

  std::filesystem::path directory;
  bool mounted = false;
};

TEST_F(ExportTest, WritesAnAnimatedGifWithoutADisplay) {
  const std::filesystem::path file = directory / "throw.gif";
  const Outcome outcome = RunProgram({"--export-animation", file.string(), "--speed", "10"});
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(outcome.errors, "") << "no progress when standard error is no terminal";
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes.substr(0, 6), "GIF89a");
  EXPECT_NE(bytes.find("NETSCAPE2.0"), std::string::npos) << "loops";
}

// The lesson's tools on the command line are on the animation's pictures:
// its last frame is the window's landed picture with the same tools.
TEST_F(ExportTest, TheLessonsToolsAreOnTheAnimation) {
  const std::filesystem::path file = directory / "cart.gif";
  const Outcome outcome =
      RunProgram({"--export-animation", file.string(), "--speed", "10", "--view", "cart", "--vectors", "--delta-v"});
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(outcome.errors, "") << "a quiet export says nothing, even where the toolkit made itself a runtime folder";
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  Picture last;
  testing::DecodeAnimatedGif(bytes, [&](const Picture& picture) { last = picture; });
  MainWindow window(0ms, {ViewFrame::Cart, true, false, true});
  window.findChild<QScrollBar*>("HscSpeed")->setValue(10);
  window.findChild<QPushButton*>("cmdRun")->click();
  EXPECT_TRUE(last == window.PictureAtLaidOutSize()) << "the last frame is not the window's landed picture";
}

// What each export writes: the animation and the samples as data.
struct ExportCase {
  const char* option;
  const char* file;
  const char* what;  // as its error line names it
};

void PrintTo(const ExportCase& c, std::ostream* out) { *out << c.option; }

class EachExportTest : public ExportTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(EachExportTest, ABadSpeedOrAMissingNameIsStatusTwoAndNoFile) {
  const std::string option = GetParam().option;
  const std::string file = (directory / GetParam().file).string();
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{option, file, "--speed", "5"},
                                                    {option, file, "--speed", "1001"},
                                                    {option, file, "--view", "top"},
                                                    {"--export-animation", file, "--export-data", file},
                                                    {option}}) {
    const Outcome outcome = RunProgram(arguments);
    EXPECT_EQ(outcome.status, 2) << arguments.back();
    EXPECT_EQ(Lines(outcome.errors), 1) << outcome.errors;
  }
  EXPECT_TRUE(std::filesystem::is_empty(directory)) << "a refused export wrote something";
}

// The earlier file sits on a small file system made read-only, which only root may mount.
TEST_P(EachExportTest, AFailedWriteIsStatusOneAndLeavesTheEarlierFileAsItWas) {
  const ExportCase& c = GetParam();
  const Outcome nowhere = RunProgram({c.option, (directory / "gone" / c.file).string(), "--speed", "10"});
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_EQ(Lines(nowhere.errors), 1) << nowhere.errors;
  EXPECT_NE(nowhere.errors.find("does not exist"), std::string::npos) << nowhere.errors;
  EXPECT_NE(nowhere.errors.find(std::string("the ") + c.what), std::string::npos) << nowhere.errors;
  // The file's name between the quotation marks of the user's language.
  const std::string gone = (directory / "gone" / c.file).string();
  EXPECT_NE(nowhere.errors.find('"' + gone + '"'), std::string::npos) << nowhere.errors;
  const Start french{.environment = {"LANG=fr_FR.UTF-8", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES="}};
  const Outcome inFrench = RunProgram({c.option, gone, "--speed", "10"}, french);
  EXPECT_NE(inFrench.errors.find("«\u00a0" + gone + "\u00a0»"), std::string::npos) << inFrench.errors;
  // In French, the reason too: the program's own sentence, the folder between « ».
  EXPECT_EQ(inFrench.status, 1);
  EXPECT_NE(
      inFrench.errors.find("\u00a0: Le dossier «\u00a0" + (directory / "gone").string() + "\u00a0» n'existe pas.\n"),
      std::string::npos)
      << inFrench.errors;

  if (!MountSmallDisk()) GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
  const std::filesystem::path earlier = directory / c.file;
  std::ofstream(earlier) << "an earlier export";
  ASSERT_EQ(mount(nullptr, directory.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  const Outcome outcome = RunProgram({c.option, earlier.string(), "--speed", "10"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(Lines(outcome.errors), 1) << outcome.errors;
  EXPECT_NE(outcome.errors.find("Read-only file system"), std::string::npos) << outcome.errors;
  // The system's reason in French as well, though the French locale need not be installed.
  const Outcome enFrancais = RunProgram({c.option, earlier.string(), "--speed", "10"}, french);
  EXPECT_EQ(enFrancais.status, 1);
  EXPECT_NE(enFrancais.errors.find("«\u00a0" + earlier.string() + "\u00a0»\u00a0: Le disque est en lecture seule\n"),
            std::string::npos)
      << enFrancais.errors;
  std::ifstream in(earlier);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an earlier export");
}

INSTANTIATE_TEST_SUITE_P(Exports, EachExportTest,
                         ::testing::Values(ExportCase{"--export-animation", "throw.gif", "animation"},
                                           ExportCase{"--export-data", "throw.csv", "samples"}),
                         [](const auto& info) { return std::string(info.param.option + 9); });

// A line a simulated second after the headings, the same bytes to standard output as to a file.
TEST_F(ExportTest, WritesTheSamplesAsCsvWithoutADisplay) {
  const std::filesystem::path file = directory / "throw.csv";
  const Outcome toFile = RunProgram({"--export-data", file.string(), "--speed", "1000"});
  EXPECT_EQ(toFile.status, 0) << toFile.errors;
  EXPECT_EQ(toFile.errors, "");
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(Lines(bytes), 18);
  EXPECT_EQ(bytes.substr(0, bytes.find('\n')),
            "t (s),ball x (units),ball height (units),cart x (units),reference ball x (units),"
            "reference ball height (units),ball vx (units/s),ball vy (units/s)");

  const Outcome toStandardOutput = RunProgram({"--export-data", "-", "--speed", "1000"});
  EXPECT_EQ(toStandardOutput.status, 0) << toStandardOutput.errors;
  EXPECT_EQ(toStandardOutput.out, bytes);

  const Outcome fromTheCart = RunProgram({"--export-data", "-", "--view", "cart"});
  EXPECT_EQ(fromTheCart.status, 0) << fromTheCart.errors;
  EXPECT_EQ(fromTheCart.out.substr(0, fromTheCart.out.find('\n')),
            "t (s),ball x seen from the cart (units),ball height seen from the cart (units),cart x seen from the cart "
            "(units),reference ball x seen from the cart (units),reference ball height seen from the cart (units),ball "
            "vx seen from the cart (units/s),ball vy seen from the cart (units/s)");
}

// Through a link, into a FIFO that a program reads, to standard output and
// under a name as long as the system takes: the very bytes a plain file gets.
TEST_F(ExportTest, ALinkAFifoStandardOutputAndALongNameGetTheSameAnimation) {
  namespace fs = std::filesystem;
  const auto exportTo = [](const fs::path& file) {
    return RunProgram({"--export-animation", file.string(), "--speed", "10"});
  };
  const fs::path plain = directory / "plain.gif";
  ASSERT_EQ(exportTo(plain).status, 0);
  const std::string expected = Contents(plain);
  ASSERT_EQ(expected.substr(0, 6), "GIF89a");

  fs::create_directory(directory / "elsewhere");
  std::ofstream(directory / "elsewhere" / "real.gif") << "an earlier animation";
  fs::create_symlink("elsewhere/real.gif", directory / "link.gif");
  const Outcome linked = exportTo(directory / "link.gif");
  EXPECT_EQ(linked.status, 0) << linked.errors;
  EXPECT_TRUE(fs::is_symlink(directory / "link.gif")) << "the link was replaced by a file";
  EXPECT_TRUE(Contents(directory / "elsewhere" / "real.gif") == expected) << "the file linked to";

  const fs::path fifo = directory / "pipe.gif";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0) << std::strerror(errno);
  testing::FifoReader reader(fifo);
  const Outcome piped = exportTo(fifo);
  EXPECT_EQ(piped.status, 0) << piped.errors;
  const std::vector<std::uint8_t> received = reader.Received();
  EXPECT_TRUE(std::string(received.begin(), received.end()) == expected) << received.size() << " bytes read";
  EXPECT_TRUE(fs::is_fifo(fifo)) << "the FIFO was replaced";

  const std::string longName(255, 'n');
  const Outcome named = exportTo(directory / longName);
  EXPECT_EQ(named.status, 0) << named.errors;
  EXPECT_TRUE(Contents(directory / longName) == expected) << "a name of 255 bytes";

  const CommandResult toOutput = RunCommand({TRAJECTOIRE_PROGRAM, "--export-animation", "-", "--speed", "10"},
                                            EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {}));
  EXPECT_EQ(toOutput.status, 0);
  EXPECT_TRUE(toOutput.output == expected) << toOutput.output.size() << " bytes on standard output";

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"elsewhere", "link.gif", longName, "pipe.gif", "plain.gif"}))
      << "a stray file";
}

// On Linux a file name is bytes: two names that differ in a byte that is no
// UTF-8 are two files, each under the very name asked for, in every locale;
// a message shows such a byte as U+FFFD.
TEST_F(ExportTest, ANameThatIsNotUtf8IsWrittenUnderItsVeryBytes) {
  namespace fs = std::filesystem;
  const std::string base = directory.string() + "/";
  for (const char* locale : {"LANG=C.UTF-8", "LANG=fr_FR.UTF-8"}) {
    SCOPED_TRACE(locale);
    const Start start{.environment = {locale}};
    const Outcome first = RunProgram({"--export-data", base + "x\xe9.csv", "--speed", "10"}, start);
    const Outcome second = RunProgram({"--export-data", base + "x\xe8.csv", "--speed", "10", "--view", "cart"}, start);
    const Outcome animation = RunProgram({"--export-animation=" + base + "a\xe9.gif", "--speed", "10"}, start);
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(second.status, 0) << second.errors;
    EXPECT_EQ(animation.status, 0) << animation.errors;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a\xe9.gif", "x\xe8.csv", "x\xe9.csv"}));
    EXPECT_NE(Contents(base + "x\xe9.csv"), Contents(base + "x\xe8.csv")) << "one file written twice";
    EXPECT_EQ(Contents(base + "a\xe9.gif").substr(0, 6), "GIF89a");
    for (const auto& entry : fs::directory_iterator(directory)) fs::remove(entry.path());

    const Outcome nowhere = RunProgram({"--export-data", base + "gone\xe9/x\xe9.csv"}, start);
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_NE(nowhere.errors.find(base + "gone\uFFFD/x\uFFFD.csv"), std::string::npos) << nowhere.errors;
    EXPECT_EQ(nowhere.errors.find("\xe9"), std::string::npos) << "a stray byte in the message";
  }
}

// On a terminal the export shows its progress: what cannot be written is
// said before any, even at the slowest speed, whose export takes longest.
struct RefusedBeforeTheWorkCase {
  const char* name;
  const char* file;  // in the test's directory
  const char* reason;
};

void PrintTo(const RefusedBeforeTheWorkCase& c, std::ostream* out) { *out << c.name; }

class RefusedBeforeTheWorkTest : public ExportTest, public ::testing::WithParamInterface<RefusedBeforeTheWorkCase> {};

TEST_P(RefusedBeforeTheWorkTest, IsSaidBeforeAnyProgress) {
  const std::filesystem::path locked = directory / "locked.gif";
  std::ofstream(locked) << "an earlier animation";
  std::filesystem::permissions(locked, std::filesystem::perms(0444));
  Terminal terminal;
  const Outcome outcome = RunProgram({"--export-animation", (directory / GetParam().file).string(), "--speed", "1000"},
                                     {.errors = terminal.descriptor()});
  const std::string errors = terminal.Text();
  EXPECT_EQ(outcome.status, 1) << errors;
  EXPECT_EQ(errors.find('%'), std::string::npos) << "the export's work started: " << errors;
  EXPECT_EQ(Lines(errors), 1) << errors;
  EXPECT_NE(errors.find(GetParam().reason), std::string::npos) << errors;
  EXPECT_EQ(Contents(locked), "an earlier animation");
}

// Refused to root as well: every write permission was taken away on purpose.
INSTANTIATE_TEST_SUITE_P(
    Names, RefusedBeforeTheWorkTest,
    ::testing::Values(RefusedBeforeTheWorkCase{"AMissingFolder", "gone/throw.gif", "does not exist"},
                      RefusedBeforeTheWorkCase{"AFileWithoutWritePermission", "locked.gif", "Permission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

// As a user who is not root, here nobody: its own file without write
// permission, and another user's file in a folder everyone may write, which
// a rename would otherwise replace.
TEST_F(ExportTest, AFileItsUserMayNotWriteIsRefusedAndKept) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give files to the user nobody";
  const std::vector<std::string> asNobody{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
  if (RunProgram({"--version"}, {.runner = asNobody}).status != 0)
    GTEST_SKIP() << "nobody may not run the program here";
  std::filesystem::permissions(directory, std::filesystem::perms(0777));
  const struct {
    const char* name;
    uid_t owner;
    std::filesystem::perms mode;
  } files[] = {{"own-locked.gif", 65534, std::filesystem::perms(0444)}, {"roots.gif", 0, std::filesystem::perms(0644)}};
  for (const auto& file : files) {
    const std::filesystem::path path = directory / file.name;
    std::ofstream(path) << "an earlier animation";
    ASSERT_EQ(chown(path.c_str(), file.owner, file.owner), 0);
    std::filesystem::permissions(path, file.mode);
    const Outcome outcome = RunProgram({"--export-animation", path.string(), "--speed", "10"}, {.runner = asNobody});
    EXPECT_EQ(outcome.status, 1) << file.name;
    EXPECT_NE(outcome.errors.find("Permission denied"), std::string::npos) << outcome.errors;
    EXPECT_EQ(Contents(path), "an earlier animation") << file.name;
  }
}

// Devices made on a small file system of the test's own, as /dev/null and
// /dev/full are: written into, and still devices after.
TEST_F(ExportTest, ADeviceIsWrittenIntoAndStaysADevice) {
  if (!MountSmallDisk()) GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
  const struct {
    const char* name;
    unsigned minor;
    int status;
    const char* errors;
  } devices[] = {{"null", 3, 0, ""}, {"full", 7, 1, "No space left on device"}};
  for (const auto& device : devices) {
    const std::filesystem::path node = directory / device.name;
    ASSERT_EQ(mknod(node.c_str(), S_IFCHR | 0666, makedev(1, device.minor)), 0) << std::strerror(errno);
    const Outcome outcome = RunProgram({"--export-animation", node.string(), "--speed", "10"});
    EXPECT_EQ(outcome.status, device.status) << device.name << ": " << outcome.errors;
    EXPECT_NE(outcome.errors.find(device.errors), std::string::npos) << outcome.errors;
    EXPECT_LE(Lines(outcome.errors), 1) << outcome.errors;
    EXPECT_TRUE(std::filesystem::is_character_file(node)) << device.name << " was replaced";
  }
}

// --help and --version to a standard output that takes nothing: opened for
// reading only, closed, or a full device (made on a small file system of the
// test's own, which only root may mount).
TEST_F(ExportTest, HelpAndVersionToAStandardOutputThatTakesNothingAreStatusOne) {
  const int readOnly = open(TRAJECTOIRE_PROGRAM, O_RDONLY | O_CLOEXEC);
  ASSERT_GE(readOnly, 0);
  const std::vector<std::string> closingOutput{"sh", "-c", "exec \"$0\" \"$@\" >&-"};
  struct Output {
    const char* name;
    Start start;
    const char* reason;
  };
  std::vector<Output> outputs{{"opened for reading", {.out = readOnly}, "Bad file descriptor"},
                              {"closed", {.runner = closingOutput}, "Bad file descriptor"}};
  int full = -1;
  if (MountSmallDisk()) {
    const std::filesystem::path node = directory / "full";
    ASSERT_EQ(mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0) << std::strerror(errno);
    full = open(node.c_str(), O_WRONLY | O_CLOEXEC);
    outputs.push_back({"full", {.out = full}, "No space left on device"});
  }
  for (const Output& output : outputs) {
    for (const char* option : {"--help", "--version"}) {
      const Outcome outcome = RunProgram({option}, output.start);
      EXPECT_EQ(outcome.status, 1) << option << " to an output " << output.name;
      EXPECT_EQ(Lines(outcome.errors), 1) << outcome.errors;
      EXPECT_NE(outcome.errors.find(output.reason), std::string::npos) << outcome.errors;
    }
  }
  close(readOnly);
  if (full >= 0) close(full);
  if (!mounted) GTEST_SKIP() << "tried without a full device: cannot mount a small file system here";
}

}  // namespace
}  // namespace trajectoire::e2e

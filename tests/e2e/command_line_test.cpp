// The real program started from a shell where no display can be reached, as
// happens from a remote shell or a service: what needs no window works, and
// what does says so in one line and ends with status 1, never with an abort.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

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

#include "e2e/child_process.h"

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

// Runs the program with `arguments`, without any display and in English, the
// language of its sources, unless `environment` names a display or a language.
Outcome RunProgram(const std::vector<std::string>& arguments, const Environment& environment = {}) {
  Capture out;
  Capture errors;
  std::vector<std::string> argv{TRAJECTOIRE_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::optional<int> status;
  {
    ChildProcess program(Launch{argv,
                                EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE",
                                                    "LC_ALL", "LC_MESSAGES"},
                                                   environment),
                                "/tmp", out.descriptor(), errors.descriptor()});
    status = program.WaitForExit(10s);
  }
  if (!status) throw std::runtime_error("still running after 10 s");
  return Outcome{*status, out.Text(), errors.Text()};
}

long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

struct NoDisplayCase {
  const char* name;
  Environment display;  // what DISPLAY is, if anything
};

class WithoutDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(WithoutDisplayTest, TheWindowSaysSoInOneLineAndExitsWithStatusOne) {
  const Outcome outcome = RunProgram({}, GetParam().display);
  EXPECT_EQ(outcome.status, 1) << "134 is an abort; it said: " << outcome.errors;
  EXPECT_EQ(Lines(outcome.errors), 1) << outcome.errors;
  EXPECT_NE(outcome.errors.find("display"), std::string::npos) << outcome.errors;
  EXPECT_NE(outcome.errors.find("xvfb-run"), std::string::npos) << "says how to run it with one: " << outcome.errors;
}

// Display :87 is one no test starts.
INSTANTIATE_TEST_SUITE_P(Displays, WithoutDisplayTest,
                         ::testing::Values(NoDisplayCase{"Unset", {}}, NoDisplayCase{"Unreachable", {"DISPLAY=:87"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineTest, HelpAndVersionNeedNoDisplay) {
  const Outcome version = RunProgram({"--version"});
  EXPECT_EQ(version.status, 0) << version.errors;
  EXPECT_EQ(version.out, "trajectoire " TRAJECTOIRE_VERSION "\n");

  const Outcome help = RunProgram({"--help"});
  EXPECT_EQ(help.status, 0) << help.errors;
  for (const char* key : {"F11", "Escape", "Ctrl+Plus", "Ctrl+0", "Ctrl+S", "Ctrl+Q", "--version"}) {
    EXPECT_NE(help.out.find(key), std::string::npos) << "--help does not mention " << key;
  }
}

TEST(CommandLineTest, AMistakeIsOneLineAndStatusTwo) {
  for (const std::string mistake : {"bogus", "stray"}) {
    const Outcome outcome = RunProgram({mistake == "bogus" ? "--bogus" : mistake});
    EXPECT_EQ(outcome.status, 2) << mistake;
    EXPECT_EQ(Lines(outcome.errors), 1) << outcome.errors;
    EXPECT_NE(outcome.errors.find("'" + mistake + "'"), std::string::npos) << "names the mistake: " << outcome.errors;
    EXPECT_EQ(outcome.out, "");
  }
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
  const Outcome help = RunProgram({"--help"}, GetParam().language);
  const Outcome mistake = RunProgram({"--export-animation", "t.gif", "--speed", "5"}, GetParam().language);
  const Outcome window = RunProgram({}, GetParam().language);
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

TEST_F(ExportTest, ABadSpeedOrAMissingNameIsStatusTwoAndNoFile) {
  const std::string file = (directory / "throw.gif").string();
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--export-animation", file, "--speed", "5"},
        {"--export-animation", file, "--speed", "1001"},
        {"--export-animation"}}) {
    const Outcome outcome = RunProgram(arguments);
    EXPECT_EQ(outcome.status, 2) << arguments.back();
    EXPECT_EQ(Lines(outcome.errors), 1) << outcome.errors;
  }
  EXPECT_TRUE(std::filesystem::is_empty(directory)) << "a refused export wrote something";
}

// The earlier file sits on a small file system made read-only, which only root may mount.
TEST_F(ExportTest, AFailedWriteIsStatusOneAndLeavesTheEarlierFileAsItWas) {
  const Outcome nowhere =
      RunProgram({"--export-animation", (directory / "gone" / "throw.gif").string(), "--speed", "10"});
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_EQ(Lines(nowhere.errors), 1) << nowhere.errors;
  EXPECT_NE(nowhere.errors.find("does not exist"), std::string::npos) << nowhere.errors;

  if (mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=1m") != 0) {
    GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
  }
  mounted = true;
  const std::filesystem::path earlier = directory / "throw.gif";
  std::ofstream(earlier) << "an earlier animation";
  ASSERT_EQ(mount(nullptr, directory.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  const Outcome outcome = RunProgram({"--export-animation", earlier.string(), "--speed", "10"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(Lines(outcome.errors), 1) << outcome.errors;
  EXPECT_NE(outcome.errors.find("Read-only file system"), std::string::npos) << outcome.errors;
  std::ifstream in(earlier);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an earlier animation");
}

}  // namespace
}  // namespace trajectoire::e2e

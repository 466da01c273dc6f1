// The real program started where no display can be reached, as happens from
// a remote shell or a service: it must say so in one line and end with
// status 1, not abort with a core dump.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "e2e/child_process.h"

namespace trajectoire::e2e {
namespace {

using namespace std::chrono_literals;

struct NoDisplayCase {
  const char* name;
  Environment display;  // what DISPLAY is, if anything
};

class WithoutDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(WithoutDisplayTest, SaysSoInOneLineAndExitsWithStatusOne) {
  char errorsPath[] = "/tmp/without-display-XXXXXX";
  const int errors = mkstemp(errorsPath);
  ASSERT_GE(errors, 0);
  std::optional<int> status;
  {
    ChildProcess program(
        Launch{{TRAJECTOIRE_PROGRAM},
               EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, GetParam().display),
               "/tmp",
               -1,
               errors});
    status = program.WaitForExit(10s);
  }
  close(errors);
  std::ifstream in(errorsPath);
  const std::string said((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(errorsPath);

  ASSERT_TRUE(status.has_value()) << "still running after 10 s";
  EXPECT_EQ(*status, 1) << "134 is an abort; it said: " << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("display"), std::string::npos) << said;
  EXPECT_NE(said.find("xvfb-run"), std::string::npos) << "says how to run it with one: " << said;
}

// Display :87 is one no test starts.
INSTANTIATE_TEST_SUITE_P(Displays, WithoutDisplayTest,
                         ::testing::Values(NoDisplayCase{"Unset", {}}, NoDisplayCase{"Unreachable", {"DISPLAY=:87"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trajectoire::e2e

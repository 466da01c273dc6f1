#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trajectoire::e2e {

// NAME=value entries, as a program receives them.
using Environment = std::vector<std::string>;

// This process's environment without the named variables, with `added` on top.
Environment EnvironmentWithout(const std::vector<std::string_view>& names, const Environment& added);

// The path of an installed program, as the shell would find it. Throws if it is missing.
std::string FoundOnPath(const std::string& program);

struct Launch {
  std::vector<std::string> argv;  // argv[0] is the program's path
  Environment environment;
  std::string directory;  // where it starts; empty: this process's own
  int stdoutFd = -1;      // -1: this process's own
  int stderrFd = -1;      // -1: this process's own
  int passedFd = -1;      // one more descriptor it inherits, under the same number
};

// A program the test started. It does not outlive its owner: the destructor
// ends it if it still runs, and it is ended too if the test process dies.
class ChildProcess {
 public:
  explicit ChildProcess(const Launch& launch);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool Running();
  // Its exit status if it ends within `timeout`: the code it exited with,
  // or 128 + the number of the signal that ended it.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);

 private:
  bool Reap(int options);

  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Everything in the file open at `fd`, from its start: a log a child wrote.
std::string ReadFromStart(int fd);

struct CommandResult {
  int status;          // as ChildProcess::WaitForExit gives it
  std::string output;  // everything it wrote to stdout
};

// Runs a short command to its end, in `directory` if one is named. Throws if
// it cannot start or has not ended after `timeout`, which leaves no command
// blocked for ever.
CommandResult RunCommand(const std::vector<std::string>& argv, const Environment& environment,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10),
                         const std::string& directory = {});

}  // namespace trajectoire::e2e

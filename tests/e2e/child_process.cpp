/*
 * Starts programs for end-to-end tests with fork and execve, finds them on PATH, filters the
 * environment and waits for them with deadlines. A ChildProcess caches its exit status in status_
 * the first time waitpid reports it, so Running, WaitForExit and the destructor can all ask again
 * without waiting on a pid that is already reaped. RunCommand builds on ChildProcess, reads the
 * child's stdout through a pipe until end of file, then waits for its status within the same
 * deadline.
 */
#include "e2e/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace trajectoire::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// The pointers point into `strings`, which must outlive the result and stay unchanged; the
// trailing null is the terminator that execve needs.
std::vector<char*> NullTerminated(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (const std::string& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

// A program that exits with 3 gives 3; one ended by SIGTERM (15) gives 128 + 15 = 143.
int StatusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  return 128 + WTERMSIG(waitStatus);
}

// Only async-signal-safe calls between fork and exec: the test process has threads.
[[noreturn]] void BecomeChild(const Launch& launch, char* const* argv, char* const* envp, pid_t parent) {
  // If the parent died before prctl took effect, the child has already been reparented, so getppid
  // no longer matches and it gives up rather than running unsupervised.
  if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(127);
  sigset_t none;
  sigemptyset(&none);
  // The child inherits the forking thread's signal mask; clearing it lets the program receive
  // signals such as the destructor's SIGTERM.
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // dup2 leaves the new descriptor without close-on-exec, so a pipe end opened with O_CLOEXEC
  // still becomes stdout after exec.
  if (launch.stdoutFd >= 0 && dup2(launch.stdoutFd, STDOUT_FILENO) < 0) _exit(127);
  if (launch.stderrFd >= 0 && dup2(launch.stderrFd, STDERR_FILENO) < 0) _exit(127);
  // Clearing FD_CLOEXEC keeps this descriptor open across exec, under the same number.
  if (launch.passedFd >= 0 && fcntl(launch.passedFd, F_SETFD, 0) != 0) _exit(127);
  if (!launch.directory.empty() && chdir(launch.directory.c_str()) != 0) _exit(127);
  execve(argv[0], argv, envp);
  // execve returns only on failure; every failure before exec ends with 127, which the parent sees
  // through WaitForExit.
  _exit(127);
}

}  // namespace

std::string FoundOnPath(const std::string& program) {
  // A name containing a slash is returned as given, without a check.
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/bin:/bin";
  while (!dirs.empty()) {
    const std::size_t colon = dirs.find(':');
    const std::string candidate = std::string(dirs.substr(0, colon)) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    // For the last entry `colon` is npos, so the whole rest is used and `dirs` becomes empty,
    // which ends the loop.
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
  }
  throw std::runtime_error(program + " is not installed (not found on PATH)");
}

Environment EnvironmentWithout(const std::vector<std::string_view>& names, const Environment& added) {
  Environment environment;
  // An entry without '=' has its whole text taken as the name.
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    const std::string_view name = text.substr(0, text.find('='));
    bool dropped = false;
    for (std::string_view n : names) dropped = dropped || n == name;
    if (!dropped) environment.emplace_back(text);
  }
  environment.insert(environment.end(), added.begin(), added.end());
  return environment;
}

ChildProcess::ChildProcess(const Launch& launch) {
  // Checked before fork so that these errors reach the caller as exceptions rather than as status
  // 127.
  if (launch.argv.empty()) throw std::invalid_argument("no program to start");
  if (access(launch.argv[0].c_str(), X_OK) != 0) throw std::runtime_error("cannot run " + launch.argv[0]);
  // Built before fork: allocating in the child of a threaded process is not async-signal-safe.
  const std::vector<char*> argv = NullTerminated(launch.argv);
  const std::vector<char*> envp = NullTerminated(launch.environment);
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (pid_ == 0) BecomeChild(launch, argv.data(), envp.data(), parent);
}

// Asked first, so that an X server removes its lock file and socket.
ChildProcess::~ChildProcess() {
  // SIGTERM first, up to 2 s, then SIGKILL and a blocking reap, so no zombie is left behind.
  if (!Running()) return;
  kill(pid_, SIGTERM);
  if (!WaitForExit(std::chrono::seconds(2))) {
    kill(pid_, SIGKILL);
    Reap(0);
  }
}

bool ChildProcess::Reap(int options) {
  // Once reaped, the pid may no longer be waited on, so the cached status is returned instead.
  if (status_) return true;
  int waitStatus = 0;
  pid_t reaped;
  do {
    reaped = waitpid(pid_, &waitStatus, options);
  } while (reaped < 0 && errno == EINTR);
  // With WNOHANG, waitpid returns 0 while the child runs, which leaves status_ empty.
  if (reaped == pid_) status_ = StatusOf(waitStatus);
  return status_.has_value();
}

bool ChildProcess::Running() { return !Reap(WNOHANG); }

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  // The child is polled every 5 ms; a 2 s timeout means about 400 checks, and a zero or negative
  // timeout checks once.
  const auto deadline = Clock::now() + timeout;
  while (Running()) {
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status_;
}

std::string ReadFromStart(int fd) {
  std::string text;
  char buffer[4096];
  // Rewinds because the offset sits wherever the last read or write left it.
  lseek(fd, 0, SEEK_SET);
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
  return text;
}

CommandResult RunCommand(const std::vector<std::string>& argv, const Environment& environment,
                         std::chrono::milliseconds timeout, const std::string& directory) {
  std::vector<std::string> resolved = argv;
  // at() throws if argv is empty.
  resolved.at(0) = FoundOnPath(argv[0]);

  int output[2];
  // O_CLOEXEC keeps both ends out of the child; only the write end reaches it, through dup2 as
  // stdout.
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  std::optional<ChildProcess> child;
  try {
    child.emplace(Launch{resolved, environment, directory, output[1], -1, -1});
  } catch (...) {
    close(output[0]);
    close(output[1]);
    throw;
  }
  // Without closing the parent's write end, read would never see end of file and would block until
  // the deadline.
  close(output[1]);

  std::string command;
  for (const std::string& word : argv) command += (command.empty() ? "" : " ") + word;
  CommandResult result{};
  const auto deadline = Clock::now() + timeout;
  char buffer[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd readable{output[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) == 0) {
      close(output[0]);
      // Throwing destroys `child`, whose destructor ends the command.
      throw std::runtime_error(command + " did not end within " + std::to_string(timeout.count()) + " ms");
    }
    const ssize_t got = read(output[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // Zero is end of file; any other error also ends the reading.
    if (got <= 0) break;
    result.output.append(buffer, static_cast<std::size_t>(got));
  }
  close(output[0]);
  const auto status =
      child->WaitForExit(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
  if (!status) throw std::runtime_error(command + " did not end within " + std::to_string(timeout.count()) + " ms");
  result.status = *status;
  return result;
}

}  // namespace trajectoire::e2e

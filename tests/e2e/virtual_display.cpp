/*
 * Runs a private Xvfb server for one test, drives its screen through command-line X tools, and
 * decodes xwd dumps into Pictures. The constructor scans display numbers from kFirstDisplay
 * upward, passing over those whose lock file names a live process. TryStart launches Xvfb with
 * -displayfd and waits on a pipe until the server writes its number, keeping the server's log in a
 * memory file for the failure message. Once a server is up, clients_ holds an environment that
 * reaches only that display, and every tool call runs with it; through Run, a nonzero status
 * becomes an exception. Screenshot hands xwd's output to PictureFromXwd.
 */
#include "e2e/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace trajectoire::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Below the numbers people and xvfb-run usually take.
constexpr int kFirstDisplay = 20;
// With kFirstDisplay this tries numbers 20 through 219 before giving up.
constexpr int kDisplaysTried = 200;
// How long TryStart waits for one server to report it is ready before counting that number as
// failed.
constexpr auto kServerStart = std::chrono::seconds(20);

// A lock file whose process has gone is no obstacle: the server takes it over.
bool HeldByARunningServer(int number) {
  // The lock file holds the server's pid as text; kill with signal 0 sends nothing and only checks
  // that the process exists.
  std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
  if (!lock) return false;
  long pid = 0;
  // An unreadable or non-positive pid counts as held, so that number is skipped rather than
  // launched on.
  if (!(lock >> pid) || pid <= 0) return true;
  // EPERM means the process exists but belongs to another user, so it still holds the display.
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Owns one file descriptor and closes it on destruction; the constructor throws on a negative
// value, which turns a failed memfd_create into an exception.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {
    if (fd_ < 0) throw std::runtime_error("cannot make a file descriptor");
  }
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // May be called early, as TryStart does for the pipe's write end; setting fd_ to -1 keeps the
  // destructor from closing the number a second time.
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Reads the index-th 32-bit field, most significant byte first, so bytes 00 00 00 07 give 7; at()
// throws std::out_of_range past the end.
std::uint32_t BigEndianAt(const std::string& bytes, std::size_t index) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes.at(index * 4 + i));
  return value;
}

// Keeps the masked bits and shifts them down to bit 0: with mask 0x00ff0000, pixel 0x00123456
// gives 0x12.
int ChannelOf(std::uint32_t pixel, std::uint32_t mask) {
  return static_cast<int>((pixel & mask) >> std::countr_zero(mask));
}

}  // namespace

// failures collects each attempt's reason and server log, so the final exception shows why every
// number failed.
VirtualDisplay::VirtualDisplay(QSize size) : size_(size) {
  const std::string xvfb = FoundOnPath("Xvfb");
  std::string failures;
  for (int number = kFirstDisplay; number < kFirstDisplay + kDisplaysTried; ++number) {
    // Numbers held by a live server are passed over without a launch.
    if (!HeldByARunningServer(number) && TryStart(xvfb, number, failures)) {
      // No Qt platform either: the headless tests choose one for this process.
      clients_ =
          EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM"}, {"DISPLAY=" + name_});
      return;
    }
  }
  // Reached only when all 200 numbers were held or failed to start.
  throw std::runtime_error("no X server could be started:\n" + failures);
}

// Another test may take the same number at the same moment: the loser's
// server ends at once and the next number is tried.
bool VirtualDisplay::TryStart(const std::string& xvfb, int number, std::string& failures) {
  // The pipe carries readiness: its write end's number goes on Xvfb's command line after
  // -displayfd and is handed to Launch.
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  Descriptor readyRead(ready[0]);
  Descriptor readyWrite(ready[1]);
  // An anonymous in-memory file takes the server's output and errors; it is read from the start
  // only when the attempt fails.
  Descriptor log(memfd_create("xvfb-log", MFD_CLOEXEC));

  // Number 23 gives ":23"; an 800 x 480 size gives the screen "800x480x24".
  const std::string display = std::string(":").append(std::to_string(number));
  const std::string screen = std::to_string(size_.width()) + "x" + std::to_string(size_.height()) + "x24";
  // -br: a black root, so that screen not covered by the window shows as such.
  auto server = std::make_unique<ChildProcess>(Launch{{xvfb, display, "-displayfd", std::to_string(readyWrite.get()),
                                                       "-screen", "0", screen, "-nolisten", "tcp", "-noreset", "-br"},
                                                      EnvironmentWithout({}, {}),
                                                      {},
                                                      log.get(),
                                                      log.get(),
                                                      readyWrite.get()});
  // Closing this process's copy of the write end means that, once the server has exited, read
  // returns 0 instead of blocking, which the loop below takes as the server having ended.
  readyWrite.Close();

  // The server writes its display number once it accepts clients.
  std::string written;
  // One deadline for the whole loop, so several partial reads cannot stretch the wait past
  // kServerStart.
  const auto deadline = Clock::now() + kServerStart;
  while (written.find('\n') == std::string::npos) {
    // The time left is recomputed on every pass; poll returning 0 means it ran out with nothing to
    // read.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd readable{readyRead.get(), POLLIN, 0};
    if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) == 0) {
      failures +=
          display + ": not ready after " + std::to_string(kServerStart.count()) + " s\n" + ReadFromStart(log.get());
      return false;
    }
    char buffer[32];
    const ssize_t got = read(readyRead.get(), buffer, sizeof buffer);
    // A signal interrupted the read; try again with the time that is left.
    if (got < 0 && errno == EINTR) continue;
    // Zero bytes means every write end is closed, so the server ended without writing, as when
    // another test's server took the number; it gets up to 2 s to end before its log is read.
    if (got <= 0) {
      server->WaitForExit(std::chrono::seconds(2));
      failures += display + ": " + ReadFromStart(log.get());
      return false;
    }
    // The number may arrive in pieces, and the loop ends once a newline is among them; it is not
    // parsed, since `display` was chosen here.
    written.append(buffer, static_cast<std::size_t>(got));
  }
  // name_ and server_ change only on success; on a failed attempt the local ChildProcess goes out
  // of scope on return.
  name_ = display;
  server_ = std::move(server);
  return true;
}

// Returns the tool's standard output; a nonzero status throws with the command line, such as
// "xdotool windowmove 5 0 0 failed with status 1".
std::string VirtualDisplay::Run(const std::vector<std::string>& argv) const {
  const CommandResult result = RunCommand(argv, clients_);
  if (result.status != 0) {
    std::string command;
    for (const std::string& word : argv) command += word + " ";
    throw std::runtime_error(command + "failed with status " + std::to_string(result.status));
  }
  return result.output;
}

Picture VirtualDisplay::Screenshot() const { return PictureFromXwd(Run({"xwd", "-root", "-silent"})); }

// No --sync: it waits for ever when the pointer is already there, and the
// server handles the move before the click anyway.
void VirtualDisplay::Click(QPoint at, int times) const {
  // Moves the pointer, then presses button 1 `times` times 50 ms apart, so `times` 2 gives two
  // clicks.
  Run({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "--repeat",
       std::to_string(times), "--delay", "50", "1"});
}

void VirtualDisplay::MovePointer(QPoint to) const {
  Run({"xdotool", "mousemove", std::to_string(to.x()), std::to_string(to.y())});
}

void VirtualDisplay::PressKey(WindowId window, const std::string& key) const {
  // --sync waits until the window has the focus, so the key cannot land in another window.
  Run({"xdotool", "windowfocus", "--sync", std::to_string(window), "key", key});
}

std::string VirtualDisplay::Clipboard() const { return Run({"xclip", "-o", "-selection", "clipboard"}); }

std::vector<WindowId> VirtualDisplay::VisibleWindowsOf(pid_t pid) const {
  const CommandResult result =
      RunCommand({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)}, clients_);
  std::vector<WindowId> windows;
  std::istringstream lines(result.output);
  // One window id per line; reading stops at the first token that is not a number.
  for (WindowId window; lines >> window;) windows.push_back(window);
  // xdotool says 1 when it finds nothing.
  if (result.status != 0 && !(result.status == 1 && windows.empty())) {
    throw std::runtime_error("xdotool search failed with status " + std::to_string(result.status));
  }
  return windows;
}

QRect VirtualDisplay::Geometry(WindowId window) const {
  std::istringstream lines(Run({"xdotool", "getwindowgeometry", "--shell", std::to_string(window)}));
  // Any key missing from the output leaves -1, which shows up as a negative position or size; stoi
  // throws on a value that is not a number.
  int x = -1, y = -1, width = -1, height = -1;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const int value = std::stoi(line.substr(equals + 1));
    if (key == "X") x = value;
    if (key == "Y") y = value;
    if (key == "WIDTH") width = value;
    if (key == "HEIGHT") height = value;
  }
  return QRect(x, y, width, height);
}

void VirtualDisplay::Place(WindowId window, QRect place) const {
  const std::string id = std::to_string(window);
  // Two separate commands, the move before the resize; either one failing throws.
  Run({"xdotool", "windowmove", id, std::to_string(place.x()), std::to_string(place.y())});
  Run({"xdotool", "windowsize", id, std::to_string(place.width()), std::to_string(place.height())});
}

std::string VirtualDisplay::Name(WindowId window) const {
  std::string name = Run({"xdotool", "getwindowname", std::to_string(window)});
  // Only the one trailing newline of xdotool's output is dropped.
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

std::string VirtualDisplay::Property(WindowId window, const std::string& property) const {
  return Run({"xprop", "-id", std::to_string(window), property});
}

// The file is a header of big-endian 32-bit fields, the window's name, a
// colour table of 12-byte entries, then the pixels, row by row.
Picture PictureFromXwd(const std::string& bytes) {
  // Indices of the big-endian header fields this decoder reads; kFieldCount is the size of the
  // fixed part read up front.
  enum Field {
    kHeaderSize = 0,
    kFileVersion = 1,
    kPixmapFormat = 2,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kRedMask = 14,
    kGreenMask = 15,
    kBlueMask = 16,
    kColourCount = 19,
    kFieldCount = 25,
  };
  constexpr std::size_t kColourEntry = 12;
  constexpr std::uint32_t kZPixmap = 2;
  if (bytes.size() < kFieldCount * 4) throw std::runtime_error("xwd: short header");
  std::array<std::uint32_t, kFieldCount> field{};
  for (std::size_t i = 0; i < field.size(); ++i) field[i] = BigEndianAt(bytes, i);
  // Only version 7 dumps in ZPixmap format at 32 bits a pixel are taken; anything else throws
  // rather than being decoded wrongly.
  if (field[kFileVersion] != 7 || field[kPixmapFormat] != kZPixmap || field[kBitsPerPixel] != 32) {
    throw std::runtime_error("xwd: not a 32-bit-per-pixel ZPixmap dump");
  }
  Picture picture;
  picture.width = static_cast<int>(field[kWidth]);
  picture.height = static_cast<int>(field[kHeight]);
  // The header size field covers the fixed fields and the window name; with a header of 120 bytes
  // and 256 colours, the pixels start at 120 + 256 × 12 = 3192.
  const std::size_t start = field[kHeaderSize] + field[kColourCount] * kColourEntry;
  // Rows are stepped by bytes-per-line, which can be more than 4 × width when lines are padded.
  const std::size_t rowBytes = field[kBytesPerLine];
  // One check of the whole pixel area, so that every row pointer below stays inside `bytes`.
  if (bytes.size() < start + rowBytes * picture.height) throw std::runtime_error("xwd: short pixel data");
  const bool mostSignificantFirst = field[kByteOrder] != 0;
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint8_t*>(bytes.data() + start + rowBytes * y);
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = row + 4 * x;
      // Bytes 00 12 34 56 give 0x00123456 with the most significant byte first, and 0x56341200
      // otherwise.
      const std::uint32_t pixel =
          mostSignificantFirst
              ? std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3]
              : std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
      // The header's masks pick out each channel wherever the server put it in the pixel.
      picture.pixels.push_back(RGB(ChannelOf(pixel, field[kRedMask]), ChannelOf(pixel, field[kGreenMask]),
                                   ChannelOf(pixel, field[kBlueMask])));
    }
  }
  return picture;
}

}  // namespace trajectoire::e2e

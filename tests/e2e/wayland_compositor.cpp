/*
 * Starts a Weston compositor on its headless backend for one test and turns its screenshots into
 * Pictures. The constructor launches weston with a fresh XDG_RUNTIME_DIR and polls every 20 ms
 * until the named socket appears there. It throws with weston's log if weston exits or 20 s pass
 * first. clients_ then holds an environment that sends a Qt program to that socket only.
 * Screenshot runs weston-screenshooter in a directory of its own, loads the single PNG it leaves,
 * deletes it and copies it pixel by pixel into a Picture.
 */
#include "e2e/wayland_compositor.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace trajectoire::e2e {
namespace {

using namespace std::chrono_literals;

// A fixed name is enough because each compositor has a runtime directory of its own.
constexpr const char* kSocket = "wayland-trajectoire";
constexpr auto kServerStart = 20s;

Picture PictureOf(const QImage& image) {
  // Converting first gives one 32-bit layout whatever format the PNG was read in, so qRed, qGreen
  // and qBlue read the right bits.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Picture picture{rgb.width(), rgb.height(), {}};
  picture.pixels.reserve(static_cast<std::size_t>(rgb.width()) * rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb pixel = rgb.pixel(x, y);
      picture.pixels.push_back(RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    }
  }
  return picture;
}

}  // namespace

WaylandCompositor::WaylandCompositor(QSize size) : size_(size) {
  // QTemporaryDir creates its directory on construction; isValid is false when that failed.
  if (!runtimeDir_.isValid() || !screenshotDir_.isValid()) throw std::runtime_error("cannot make a directory");
  const std::string runtime = "XDG_RUNTIME_DIR=" + runtimeDir_.path().toStdString();
  // weston's output and errors go into an in-memory file that is read back only for the failure
  // message and closed once the wait ends.
  const int log = memfd_create("weston-log", MFD_CLOEXEC);
  if (log < 0) throw std::runtime_error("cannot make a file descriptor");
  // --debug lets weston-screenshooter take the screen; --idle-time=0 keeps it from blanking.
  server_ = std::make_unique<ChildProcess>(
      Launch{{FoundOnPath("weston"), "--backend=headless-backend.so", "--use-pixman",
              "--width=" + std::to_string(size.width()), "--height=" + std::to_string(size.height()),
              std::string("--socket=") + kSocket, "--idle-time=0", "--debug"},
             EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR"}, {runtime}),
             {},
             log,
             log});

  // The socket is there once the compositor and its shell are loaded.
  const auto deadline = std::chrono::steady_clock::now() + kServerStart;
  while (!std::filesystem::is_socket(SocketPath())) {
    // Checking Running ends the wait as soon as weston has exited, rather than after the whole 20
    // s.
    if (!server_->Running() || std::chrono::steady_clock::now() > deadline) {
      const std::string said = ReadFromStart(log);
      close(log);
      throw std::runtime_error("weston did not start:\n" + said);
    }
    std::this_thread::sleep_for(20ms);
  }
  close(log);
  // QT_QPA_PLATFORM is set to wayland and DISPLAY is removed, so a Qt client can only come up on
  // this compositor's socket.
  clients_ = EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"},
                                {runtime, std::string("WAYLAND_DISPLAY=") + kSocket, "QT_QPA_PLATFORM=wayland"});
}

std::string WaylandCompositor::SocketPath() const { return runtimeDir_.filePath(kSocket).toStdString(); }

// weston-screenshooter writes a PNG named after the time into its working directory.
Picture WaylandCompositor::Screenshot() const {
  const std::string directory = screenshotDir_.path().toStdString();
  // Runs with a 10 s limit in screenshotDir_, where the PNG is written.
  const CommandResult result = RunCommand({"weston-screenshooter"}, clients_, 10s, directory);
  if (result.status != 0) {
    throw std::runtime_error("weston-screenshooter failed with status " + std::to_string(result.status));
  }
  QDir shots(screenshotDir_.path());
  const QStringList taken = shots.entryList({QStringLiteral("*.png")}, QDir::Files);
  // Each earlier shot was removed after it was read, so the directory should hold exactly the one
  // just taken.
  if (taken.size() != 1) throw std::runtime_error("weston-screenshooter wrote no single PNG");
  const QImage image(shots.filePath(taken.first()));
  // The file is removed before the image is checked, so the directory is empty for the next call
  // even when reading failed.
  shots.remove(taken.first());
  if (image.isNull()) throw std::runtime_error("cannot read the screenshot");
  return PictureOf(image);
}

}  // namespace trajectoire::e2e

#include "main_window/display_guard.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "language/translations.h"

namespace trajectoire {
namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;
// Where standard error was: meanwhile it goes to a file in memory, as the
// libraries below the toolkit write there directly (the Wayland client
// library does when XDG_RUNTIME_DIR is not set).
int savedStderr = -1;
int heldStderr = -1;

void HoldStandardError() {
  std::fflush(stderr);
  heldStderr = memfd_create("held-stderr", MFD_CLOEXEC);
  savedStderr = heldStderr < 0 ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (savedStderr < 0 || dup2(heldStderr, STDERR_FILENO) < 0) {
    if (heldStderr >= 0) close(heldStderr);
    if (savedStderr >= 0) close(savedStderr);
    heldStderr = savedStderr = -1;
  }
}

void RestoreStandardError() {
  if (savedStderr < 0) return;
  std::fflush(stderr);
  dup2(savedStderr, STDERR_FILENO);
  close(savedStderr);
  savedStderr = -1;
}

// What was written to standard error meanwhile, passed on once the display is there.
void PassOnHeldStandardError() {
  if (heldStderr < 0) return;
  char buffer[4096];
  lseek(heldStderr, 0, SEEK_SET);
  for (ssize_t got; (got = read(heldStderr, buffer, sizeof buffer)) > 0;) {
    if (write(STDERR_FILENO, buffer, static_cast<std::size_t>(got)) != got) break;
  }
  close(heldStderr);
  heldStderr = -1;
}

constexpr const char* kCannotShow = QT_TRANSLATE_NOOP(
    "DisplayGuard",
    "trajectoire: cannot show its window: %1; start it from a desktop session, or under a virtual display: "
    "xvfb-run trajectoire");
constexpr const char* kNothingSet =
    QT_TRANSLATE_NOOP("DisplayGuard", "no display is set (neither WAYLAND_DISPLAY nor DISPLAY)");
constexpr const char* kWaylandUnreachable =
    QT_TRANSLATE_NOOP("DisplayGuard", "the Wayland socket \"%1\" cannot be reached");
constexpr const char* kXUnreachable = QT_TRANSLATE_NOOP("DisplayGuard", "the X display \"%1\" cannot be reached");
constexpr const char* kNeitherReachable =
    QT_TRANSLATE_NOOP("DisplayGuard", "neither the Wayland socket \"%1\" nor the X display \"%2\" can be reached");
constexpr const char* kNoRuntimeDir = QT_TRANSLATE_NOOP("DisplayGuard", "%1 (XDG_RUNTIME_DIR is not set)");

// Names what was tried: the Wayland socket and the X display, whichever are
// set. The socket is WAYLAND_DISPLAY in XDG_RUNTIME_DIR, unless it is a path
// of its own, as the toolkit looks for it.
QString WhatCannotBeReached(const Translations& translations) {
  const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
  const QString display = qEnvironmentVariable("DISPLAY");
  const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const bool inRuntimeDir = !wayland.isEmpty() && !wayland.startsWith('/');
  const QString socket = inRuntimeDir && !runtimeDir.isEmpty() ? runtimeDir + '/' + wayland : wayland;
  QString what;
  if (!wayland.isEmpty() && !display.isEmpty()) {
    what = translations.Translate("DisplayGuard", kNeitherReachable).arg(socket, display);
  } else if (!wayland.isEmpty()) {
    what = translations.Translate("DisplayGuard", kWaylandUnreachable).arg(socket);
  } else if (!display.isEmpty()) {
    what = translations.Translate("DisplayGuard", kXUnreachable).arg(display);
  } else {
    return translations.Translate("DisplayGuard", kNothingSet);
  }
  return inRuntimeDir && runtimeDir.isEmpty() ? translations.Translate("DisplayGuard", kNoRuntimeDir).arg(what) : what;
}

// Said while the application object is being made, before it could take
// the translations: they are read here instead.
QByteArray NoDisplayLine() {
  const Translations translations;
  return translations.Translate("DisplayGuard", kCannotShow).arg(WhatCannotBeReached(translations)).toLocal8Bit();
}

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    RestoreStandardError();
    std::fprintf(stderr, "%s\n", NoDisplayLine().constData());
    std::fflush(stderr);
    std::_Exit(1);
  }
  held.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

DisplayGuard::DisplayGuard() {
  HoldStandardError();
  previousHandler = qInstallMessageHandler(HoldOrExit);
}

DisplayGuard::~DisplayGuard() {
  qInstallMessageHandler(previousHandler);
  RestoreStandardError();
  PassOnHeldStandardError();
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
}

}  // namespace trajectoire

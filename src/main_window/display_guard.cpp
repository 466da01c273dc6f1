/*
 * While a DisplayGuard lives, every Qt message goes to HoldOrExit. A fatal message ends the
 * program at once with one line about the display. Any other message is held in a list. The
 * destructor restores the previous handler and passes the held messages to qt_message_output in
 * the order they came.
 */
#include "main_window/display_guard.h"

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

// The category is copied into its own string, so the held message does not depend on the context
// passed to the handler.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

// Shared by the constructor, the handler and the destructor, so one guard at a time keeps the
// right previous handler.
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;

constexpr const char* kNoDisplay = QT_TRANSLATE_NOOP(
    "DisplayGuard",
    "trajectoire: cannot show its window: no display is set (DISPLAY is empty); start it from a desktop session, "
    "or under a virtual display: xvfb-run trajectoire");
constexpr const char* kUnreachableDisplay = QT_TRANSLATE_NOOP(
    "DisplayGuard",
    "trajectoire: cannot show its window: the display \"%1\" cannot be reached; start it from a desktop session, "
    "or under a virtual display: xvfb-run trajectoire");

// Said while the application object is being made, before it could take
// the translations: they are read here instead.
std::string NoDisplayLine() {
  const Translations translations;
  const QByteArray display = qgetenv("DISPLAY");
  // An empty or unset DISPLAY picks the first sentence; otherwise its value fills %1 of the
  // second.
  const QString line =
      display.isEmpty()
          ? translations.Translate("DisplayGuard", kNoDisplay)
          : translations.Translate("DisplayGuard", kUnreachableDisplay).arg(QString::fromLocal8Bit(display));
  return line.toLocal8Bit().toStdString();
}

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", NoDisplayLine().c_str());
    // std::_Exit runs no destructors and no atexit handlers, so stderr is flushed by hand first.
    std::fflush(stderr);
    std::_Exit(1);
  }
  // A null category is stored as an empty string.
  held.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

DisplayGuard::DisplayGuard() { previousHandler = qInstallMessageHandler(HoldOrExit); }

DisplayGuard::~DisplayGuard() {
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& message : held) {
    // The rebuilt context carries only the category: the file, line and function of the message
    // are lost.
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
  // Emptied so that a later guard starts with nothing held.
  held.clear();
}

}  // namespace trajectoire

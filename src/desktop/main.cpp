#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "animation_export/animation_export.h"
#include "command_line/command_line.h"
#include "command_line/file_names.h"
#include "data_export/data_export.h"
#include "experiment/experiment.h"
#include "language/translations.h"
#include "language/user_numbers.h"
#include "language/write_failure_text.h"
#include "lesson/arrow_legend.h"
#include "main_window/display_guard.h"
#include "main_window/main_window.h"
#include "picture_files/output_file.h"

namespace {

// A standard stream the program was started without is held by a descriptor
// that refuses writes: the next file opened would take its number, and the
// program's output, meant for standard output, would go into it.
void HoldClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) < 0 && errno == EBADF) open("/dev/null", O_RDONLY);
  }
}

// Whether the text was written whole; errno says why not. A byte of a name
// that is no character shows as U+FFFD.
bool Say(std::FILE* stream, const QString& text) {
  const bool written = std::fputs(trajectoire::Readable(text).toLocal8Bit().constData(), stream) >= 0;
  return std::fflush(stream) == 0 && written;
}

// Says in `sentence`, with "%1" for where and "%2" for why, that `name` could not be written.
void SayNotSaved(const QString& sentence, const std::string& name, const trajectoire::WriteFailure& reason) {
  QString where = QCoreApplication::translate("CommandLine", "standard output");
  if (name != trajectoire::kStandardOutput) {
    //: A file's name in a message, between the language's quotation marks.
    where = QCoreApplication::translate("CommandLine", "\"%1\"")
                .arg(QFile::decodeName(trajectoire::FullPath(name).c_str()));
  }
  Say(stderr, sentence.arg(where, trajectoire::WordWriteFailure(reason)));
}

QString AnimationNotSaved() {
  return QCoreApplication::translate("CommandLine", "trajectoire: the animation could not be saved to %1: %2\n");
}

// Plays the throw into an animated GIF and writes it, all or nothing, or to
// standard output for "-"; a name that cannot be written is told before the
// work starts. On a terminal the progress shows on standard error, on one line.
int ExportFromCommandLine(const trajectoire::command::ExportAnimation& request) {
  const std::string& name = request.file;
  if (const auto reason = trajectoire::CheckCanWrite(name)) {
    SayNotSaved(AnimationNotSaved(), name, *reason);
    return 1;
  }
  const bool onTerminal = isatty(STDERR_FILENO) == 1;
  int shownPercent = -1;
  const auto bytes =
      trajectoire::ExportAnimation(request.speed, request.tools, request.experiment, [&](int done, int count) {
        const int percent = 100 * done / count;
        if (onTerminal && percent != shownPercent) {
          shownPercent = percent;
          Say(stderr, '\r' + QCoreApplication::translate("CommandLine",
                                                         "trajectoire: playing the throw at %1 steps a second: %2%")
                                 .arg(request.speed)
                                 .arg(percent));
        }
        return true;
      });
  if (onTerminal) Say(stderr, QStringLiteral("\n"));
  if (const auto reason = trajectoire::WriteOutput(name, *bytes)) {
    SayNotSaved(AnimationNotSaved(), name, *reason);
    return 1;
  }
  return 0;
}

// Writes the samples of a whole run as CSV, in the numbers of the user's
// locale, all or nothing, or to standard output for "-": the bytes the data
// window saves after the same run.
int ExportDataFromCommandLine(const trajectoire::command::ExportData& request) {
  const std::string& name = request.file;
  const std::string csv =
      trajectoire::ExportData(request.speed, request.view, trajectoire::UserNumberText(), request.experiment);
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size());
  if (const auto reason = trajectoire::WriteOutput(name, bytes)) {
    SayNotSaved(QCoreApplication::translate("CommandLine", "trajectoire: the samples could not be saved to %1: %2\n"),
                name, *reason);
    return 1;
  }
  return 0;
}

// What the command line asked of the window, or of an animation with the
// arrows' legend, or the program's status when it asked for what needs no
// display and that is done.
using Outcome = std::variant<int, trajectoire::command::ShowWindow, trajectoire::command::ExportAnimation>;

Outcome RunWithoutDisplay(int& argc, char* argv[]) {
  // Byte for byte: the toolkit's QCoreApplication::arguments() would turn a
  // name's stray bytes into U+FFFD and write another file.
  const QStringList arguments = trajectoire::ArgumentsAsGiven(argc, argv);
  const QCoreApplication application(argc, argv);
  trajectoire::Translations translations;
  translations.Install();
  const trajectoire::Command command = trajectoire::ParseCommandLine(arguments);
  if (const auto* print = std::get_if<trajectoire::command::PrintText>(&command)) {
    if (Say(stdout, print->text)) return 0;
    Say(stderr, QCoreApplication::translate("CommandLine", "trajectoire: standard output could not be written: %1\n")
                    .arg(trajectoire::WordWriteFailure(trajectoire::WriteFailure::System(errno))));
    return 1;
  }
  if (const auto* refuse = std::get_if<trajectoire::command::Refuse>(&command)) {
    Say(stderr, QCoreApplication::translate("CommandLine", "trajectoire: %1").arg(refuse->message) + '\n');
    return 2;
  }
  if (const auto* request = std::get_if<trajectoire::command::ExportAnimation>(&command)) {
    if (trajectoire::DrawsArrows(request->tools)) return *request;
    return ExportFromCommandLine(*request);
  }
  if (const auto* request = std::get_if<trajectoire::command::ExportData>(&command)) {
    return ExportDataFromCommandLine(*request);
  }
  return std::get<trajectoire::command::ShowWindow>(command);
}

// The legend of the arrows is lettered in the toolkit's fonts, which only a
// graphical application has; on the offscreen platform it needs no display.
// Qt's note that it made itself a runtime folder is no news to a user who
// asked for a file, not a window; every other message goes on.
int ExportWithLegend(int& argc, char* argv[], const trajectoire::command::ExportAnimation& request) {
  static const QtMessageHandler passOn =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QLatin1String("QStandardPaths: "))) passOn(type, context, message);
      });
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication application(argc, argv);
  trajectoire::Translations translations;
  translations.Install();
  return ExportFromCommandLine(request);
}

// Without a display the program says so in one line and ends with status 1.
std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char* argv[]) {
  const trajectoire::DisplayGuard guard;
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

int main(int argc, char* argv[]) {
  HoldClosedStandardStreams();
  QCoreApplication::setApplicationName(QStringLiteral("trajectoire"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TRAJECTOIRE_VERSION));
  const Outcome outcome = RunWithoutDisplay(argc, argv);
  if (const int* status = std::get_if<int>(&outcome)) return *status;
  if (const auto* request = std::get_if<trajectoire::command::ExportAnimation>(&outcome)) {
    return ExportWithLegend(argc, argv, *request);
  }

  QGuiApplication::setApplicationDisplayName(QStringLiteral("Trajectoire"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.trajectoire.Trajectoire"));
  const auto application = ConnectToDisplay(argc, argv);
  trajectoire::Translations translations;
  translations.Install();
  QIcon icon;
  for (const int size : {32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/%1x%1/org.trajectoire.Trajectoire.png").arg(size));
  }
  QApplication::setWindowIcon(icon);
  const auto& request = std::get<trajectoire::command::ShowWindow>(outcome);
  trajectoire::MainWindow window(trajectoire::experiment::stepSlot, request.tools, request.experiment);
  window.show();
  return QApplication::exec();
}

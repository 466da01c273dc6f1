#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "animation_export/animation_export.h"
#include "command_line/command_line.h"
#include "data_export/data_export.h"
#include "language/translations.h"
#include "language/user_numbers.h"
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

// Whether the text was written whole; errno says why not.
bool Say(std::FILE* stream, const QString& text) {
  const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
  return std::fflush(stream) == 0 && written;
}

// Says in `sentence`, with "%1" for where and "%2" for why, that `name` could not be written.
void SayNotSaved(const QString& sentence, const std::string& name, const std::string& reason) {
  const QString where =
      name == trajectoire::kStandardOutput
          ? QCoreApplication::translate("CommandLine", "standard output")
          : QLatin1Char('"') + QFile::decodeName(trajectoire::FullPath(name).c_str()) + QLatin1Char('"');
  Say(stderr, sentence.arg(where, QString::fromStdString(reason)));
}

QString AnimationNotSaved() {
  return QCoreApplication::translate("CommandLine", "trajectoire: the animation could not be saved to %1: %2\n");
}

// Plays the throw into an animated GIF and writes it, all or nothing, or to
// standard output for "-"; a name that cannot be written is told before the
// work starts. On a terminal the progress shows on standard error, on one line.
int ExportFromCommandLine(const trajectoire::command::ExportAnimation& request) {
  const std::string name = QFile::encodeName(request.file).toStdString();
  if (const auto reason = trajectoire::CheckCanWrite(name)) {
    SayNotSaved(AnimationNotSaved(), name, *reason);
    return 1;
  }
  const bool onTerminal = isatty(STDERR_FILENO) == 1;
  int shownPercent = -1;
  const auto bytes = trajectoire::ExportAnimation(request.speed, [&](int done, int count) {
    const int percent = 100 * done / count;
    if (onTerminal && percent != shownPercent) {
      shownPercent = percent;
      Say(stderr,
          '\r' + QCoreApplication::translate("CommandLine", "trajectoire: playing the throw at %1 steps a second: %2%")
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
  const std::string name = QFile::encodeName(request.file).toStdString();
  const std::string csv =
      trajectoire::ExportData(request.speed, trajectoire::ViewFrame::Ground, trajectoire::UserNumberText());
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size());
  if (const auto reason = trajectoire::WriteOutput(name, bytes)) {
    SayNotSaved(QCoreApplication::translate("CommandLine", "trajectoire: the samples could not be saved to %1: %2\n"),
                name, *reason);
    return 1;
  }
  return 0;
}

// Does what the command line asks where that needs no display, and returns
// the program's status; nothing when the window is to be shown.
std::optional<int> RunWithoutDisplay(int& argc, char* argv[]) {
  const QCoreApplication application(argc, argv);
  trajectoire::Translations translations;
  translations.Install();
  const trajectoire::Command command = trajectoire::ParseCommandLine(QCoreApplication::arguments());
  if (const auto* print = std::get_if<trajectoire::command::PrintText>(&command)) {
    if (Say(stdout, print->text)) return 0;
    Say(stderr, QCoreApplication::translate("CommandLine", "trajectoire: standard output could not be written: %1\n")
                    .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return 1;
  }
  if (const auto* refuse = std::get_if<trajectoire::command::Refuse>(&command)) {
    Say(stderr, QCoreApplication::translate("CommandLine", "trajectoire: %1").arg(refuse->message) + '\n');
    return 2;
  }
  if (const auto* request = std::get_if<trajectoire::command::ExportAnimation>(&command)) {
    return ExportFromCommandLine(*request);
  }
  if (const auto* request = std::get_if<trajectoire::command::ExportData>(&command)) {
    return ExportDataFromCommandLine(*request);
  }
  return std::nullopt;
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
  if (const auto status = RunWithoutDisplay(argc, argv)) return *status;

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
  trajectoire::MainWindow window;
  window.show();
  return QApplication::exec();
}

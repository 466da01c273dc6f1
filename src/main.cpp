#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <cstdio>
#include <memory>
#include <optional>

#include "animation_export/animation_export.h"
#include "command_line/command_line.h"
#include "language/translations.h"
#include "main_window/display_guard.h"
#include "main_window/main_window.h"
#include "picture_files/atomic_file.h"

namespace {

void Say(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

// Plays the throw into an animated GIF and writes it, all or nothing. On a
// terminal the progress shows on standard error, on one line.
int ExportFromCommandLine(const trajectoire::command::ExportAnimation& request) {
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
  const std::string path = QFile::encodeName(request.file).toStdString();
  if (const auto reason = trajectoire::WriteFileAtomically(path, *bytes)) {
    Say(stderr,
        QCoreApplication::translate("CommandLine", "trajectoire: the animation could not be saved to \"%1\": %2")
                .arg(QFile::decodeName(trajectoire::FullPath(path).c_str()), QString::fromStdString(*reason)) +
            '\n');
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
    Say(stdout, print->text);
    return 0;
  }
  if (const auto* refuse = std::get_if<trajectoire::command::Refuse>(&command)) {
    Say(stderr, QCoreApplication::translate("CommandLine", "trajectoire: %1").arg(refuse->message) + '\n');
    return 2;
  }
  if (const auto* request = std::get_if<trajectoire::command::ExportAnimation>(&command)) {
    return ExportFromCommandLine(*request);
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

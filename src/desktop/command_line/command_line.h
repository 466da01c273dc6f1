#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <variant>

#include "experiment/experiment_values.h"
#include "lesson/lesson_tools.h"

namespace trajectoire {

// What the command line asks for.
namespace command {
struct ShowWindow {
  LessonTools tools;  // on from the start
  ExperimentValues experiment = {};
};
struct PrintText {  // --help or --version, on standard output
  QString text;
};
struct ExportAnimation {
  std::string file;  // the very bytes of the name given, "-" for standard output
  int speed;         // time steps per simulated second, as the scroll bar would stand
  LessonTools tools;
  ExperimentValues experiment = {};
};
struct ExportData {
  std::string file;  // the very bytes of the name given, "-" for standard output
  int speed;         // time steps per simulated second, as the scroll bar would stand
  ViewFrame view;
  ExperimentValues experiment = {};
};
struct Refuse {  // a mistake in the arguments, said in one line on standard error
  QString message;
};
}  // namespace command

using Command = std::variant<command::ShowWindow, command::PrintText, command::ExportAnimation, command::ExportData,
                             command::Refuse>;

// Reads the program's arguments, its own name first, as ArgumentsAsGiven
// (command_line/file_names.h) reads them, so that a file name keeps its bytes.
// Needs no display.
Command ParseCommandLine(const QStringList& arguments);

}  // namespace trajectoire

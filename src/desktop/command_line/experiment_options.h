#pragma once

#include <QCommandLineParser>
#include <QString>
#include <variant>

#include "experiment/experiment_values.h"

namespace trajectoire {

// The experiment's values on the command line, the same for the window,
// --export-animation and --export-data: --cart-speed, --throw-speed,
// --gravity, --cart-acceleration, each a number in its range.
void AddExperimentOptions(QCommandLineParser& parser);

// The values the parsed options ask for, the lesson's where none is given,
// or what is wrong with the first that is wrong, in one line.
std::variant<ExperimentValues, QString> ReadExperimentOptions(const QCommandLineParser& parser);

}  // namespace trajectoire

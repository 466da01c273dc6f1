#pragma once

#include <QCommandLineParser>
#include <QString>
#include <variant>

#include "lesson/lesson_tools.h"

namespace trajectoire {

// The lesson's tools on the command line, the same for the window and for
// --export-animation: --view ground|cart, --vectors, --components, --delta-v.
void AddLessonOptions(QCommandLineParser& parser);

// The tools the parsed options ask for, or what is wrong with them, in one line.
std::variant<LessonTools, QString> ReadLessonTools(const QCommandLineParser& parser);

}  // namespace trajectoire

#pragma once

#include <QCommandLineOption>
#include <QList>

namespace trajectoire {

// The options every program of the toolkit takes on Linux (the platform and
// its display, the style, the first window's geometry and title, the
// session), as the toolkit's documentation lists them, with and without a
// value. The program accepts them and leaves them in its arguments, where
// the toolkit reads them once it connects to the display. They stay out of
// the help, which is the program's own.
QList<QCommandLineOption> ToolkitOptions();

}  // namespace trajectoire

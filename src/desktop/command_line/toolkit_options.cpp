/*
 * Builds hidden QCommandLineOption entries for the toolkit's own arguments, so that a parser given
 * them accepts those names. Names in kWithValue take a value, and names in kWithoutValue take
 * none. Because every entry is hidden, the help lists only the program's own options.
 */
#include "command_line/toolkit_options.h"

namespace trajectoire {
namespace {

// With a value: those of the application and its widgets, then those of the X11 platform.
constexpr const char* kWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "style",
    "stylesheet",
    "qmljsdebugger",
    "display",
    "geometry",
    "title",
    "icon",
    "name",
    "visual",
};
constexpr const char* kWithoutValue[] = {"reverse", "widgetcount", "nograb", "dograb"};

// An empty description and HiddenFromHelp keep the option out of --help, and an empty valueName
// makes it a flag.
QCommandLineOption Hidden(const char* name, const QString& valueName) {
  QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  return option;
}

}  // namespace

QList<QCommandLineOption> ToolkitOptions() {
  QList<QCommandLineOption> options;
  for (const char* name : kWithValue) options.append(Hidden(name, QStringLiteral("value")));
  for (const char* name : kWithoutValue) options.append(Hidden(name, QString()));
  return options;
}

}  // namespace trajectoire

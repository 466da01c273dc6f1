/*
 * Turns the program's arguments into one Command: a refusal with its message, text to print, an
 * animation or data export, or the window. ParseCommandLine registers its own options along with
 * those of the lesson, the experiment and the toolkit. It then checks them in order: parse errors,
 * stray arguments, help, version, lesson tools, experiment values, and last the export options,
 * which ReadExport checks against each other. Every message goes through the "CommandLine"
 * translation context.
 */
#include "command_line/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "command_line/experiment_options.h"
#include "command_line/file_names.h"
#include "command_line/lesson_options.h"
#include "command_line/toolkit_options.h"
#include "experiment/experiment.h"

namespace trajectoire {
namespace {

// Time steps per simulated second, as on the scroll bar.
constexpr int kSlowest = experiment::mostStepsPerSecond;
// More time steps per simulated second means slower motion, so the slowest speed is the largest
// number.
constexpr int kFastest = experiment::fewestStepsPerSecond;
constexpr int kDefaultSpeed = experiment::stepsPerSecondAtStart;

// QT_TRANSLATE_NOOP only marks the text for the translation tools; it is translated when the
// parser is set up.
const char* const kDescription = QT_TRANSLATE_NOOP(
    "CommandLine",
    "A cart rolls along the ground at constant speed and throws a ball straight up. Seen from the\n"
    "ground the ball draws a parabola: a vertical throw plus a uniform horizontal motion. The window\n"
    "shows the throw, the same throw made from the cart's start, and once a simulated second a mark\n"
    "of where the ball was, with the connectors that build the parabola.\n"
    "\n"
    "Keys:\n"
    "  Tab, Shift+Tab      move between the buttons and the scroll bar\n"
    "  Return, Enter, Space  press the focused button\n"
    "  Right, Up / Left, Down  on the scroll bar: slower / faster motion (Page Up/Down by 50,\n"
    "                      Home 10, End 1000 time steps per simulated second)\n"
    "  Ctrl+S              SAVE: the picture to Trajectoire.gif in the current directory\n"
    "  Ctrl+E              the whole throw as an animated GIF, Trajectoire-animation.gif\n"
    "  T                   the samples as data: a table, graphs against time, the clipboard and CSV\n"
    "  E                   the experiment: the cart's speed, the throw, gravity, a cart that brakes\n"
    "  Ctrl+Q              QUIT\n"
    "  F11                 fit the window to the screen (for a projector); F11 or Escape back\n"
    "  Ctrl+Plus, Ctrl+Minus, Ctrl+0  zoom in, out, back to the laid-out size\n"
    "  V                   the throw seen from the cart, or from the ground again\n"
    "  A, C, D             velocity arrows, their components, the change of velocity\n"
    "  P                   pause or resume a run; while paused, S steps one time step\n"
    "                      and Shift+S one simulated second");

// Appended to the refusals of unreadable or unexpected arguments, after their message.
QString Usage() { return QCoreApplication::translate("CommandLine", "Try 'trajectoire --help'."); }

// The animation or the data of a run at a speed, whichever is asked for, with the lesson's tools.
Command ReadExport(const QCommandLineParser& parser, const QCommandLineOption& animationOption,
                   const QCommandLineOption& dataOption, const QCommandLineOption& speedOption,
                   const LessonTools& tools, const ExperimentValues& experiment) {
  // Without --speed the default holds; the speed is checked first, so a bad value is reported
  // before any other mix-up of the export options.
  int speed = kDefaultSpeed;
  if (parser.isSet(speedOption)) {
    bool isNumber = false;
    speed = parser.value(speedOption).toInt(&isNumber);
    // toInt fails on "12x" or "1.5", and these are refused just like a number out of range.
    if (!isNumber || speed < kFastest || speed > kSlowest) {
      return command::Refuse{
          QCoreApplication::translate("CommandLine", "--speed takes a whole number from %1 to %2, not '%3'.")
              .arg(kFastest)
              .arg(kSlowest)
              .arg(parser.value(speedOption))};
    }
  }
  const bool animation = parser.isSet(animationOption);
  const bool data = parser.isSet(dataOption);
  if (animation && data) {
    return command::Refuse{
        QCoreApplication::translate("CommandLine", "--export-animation and --export-data go one at a time.")};
  }
  // Reached only with --speed alone, since ParseCommandLine calls this only when one of the three
  // options is set.
  if (!animation && !data) {
    return command::Refuse{
        QCoreApplication::translate("CommandLine", "--speed goes with --export-animation or --export-data.")};
  }
  const QCommandLineOption& option = animation ? animationOption : dataOption;
  const QString file = parser.value(option);
  // An empty value, as in "--export-data=", is refused with the option's first name, e.g.
  // "--export-data needs a file name."
  if (file.isEmpty()) {
    return command::Refuse{
        QCoreApplication::translate("CommandLine", "--%1 needs a file name.").arg(option.names().constFirst())};
  }
  // Never written under another name than the one asked for.
  const std::optional<std::string> bytes = FileNameBytes(file);
  if (!bytes) {
    return command::Refuse{
        QCoreApplication::translate("CommandLine", "'%1' cannot be a file name.").arg(Readable(file))};
  }
  // The animation keeps all the lesson's tools; the data export keeps only the view.
  if (animation) return command::ExportAnimation{*bytes, speed, tools, experiment};
  // The samples are numbers: only the frame they are seen in changes them.
  if (tools.vectors || tools.components || tools.deltaV) {
    // The drawing tools would not change the numbers, so asking for them with the data is refused,
    // not ignored.
    return command::Refuse{QCoreApplication::translate(
        "CommandLine", "--vectors, --components and --delta-v draw on the picture: not with --export-data.")};
  }
  return command::ExportData{*bytes, speed, tools.view, experiment};
}

}  // namespace

Command ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // As the toolkit reads its own options: "-platform" is one option, not eight letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QCoreApplication::translate("CommandLine", kDescription));
  // Not addHelpOption(): its --help-all names options of the toolkit this program does not take.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QCoreApplication::translate("CommandLine", "Displays this help."));
  parser.addOption(help);
  // Answered below with the application's name and version on one line.
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption exportOption(
      QStringLiteral("export-animation"),
      QCoreApplication::translate(
          "CommandLine",
          "Plays a whole throw off screen into an animated GIF <file> (- for standard output), and ends. "
          "Needs no display."),
      //: The name of --export-animation's value, as <file> in its description.
      QCoreApplication::translate("CommandLine", "file"));
  const QCommandLineOption dataOption(
      QStringLiteral("export-data"),
      QCoreApplication::translate(
          "CommandLine",
          "Writes the samples of a whole throw to <file> as CSV (- for standard output), a line a simulated second: "
          "t, the balls' x and height, the cart's x, the ball's velocity. Numbers as the locale writes them. Needs "
          "no display."),
      QCoreApplication::translate("CommandLine", "file"));
  const QCommandLineOption speedOption(
      QStringLiteral("speed"),
      QCoreApplication::translate("CommandLine",
                                  "With --export-animation or --export-data: time steps per simulated second, %1 "
                                  "(fast) to %2 (slow); %3 plays in real time.")
          .arg(kFastest)
          .arg(kSlowest)
          .arg(kDefaultSpeed),
      QStringLiteral("N"), QString::number(kDefaultSpeed));
  parser.addOption(exportOption);
  parser.addOption(dataOption);
  parser.addOption(speedOption);
  AddLessonOptions(parser);
  AddExperimentOptions(parser);
  // The toolkit's options are registered so that the parser accepts them instead of refusing them
  // as unknown.
  parser.addOptions(ToolkitOptions());

  // An unknown option or a missing value: the parser's message, then the hint to try --help.
  if (!parser.parse(arguments)) return command::Refuse{parser.errorText() + ' ' + Usage()};
  if (!parser.positionalArguments().isEmpty()) {
    return command::Refuse{QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                               .arg(parser.positionalArguments().first()) +
                           ' ' + Usage()};
  }
  // Help comes before the version and before any check of the lesson or experiment options, so
  // mistakes in those do not stop it.
  if (parser.isSet(help)) return command::PrintText{parser.helpText()};
  if (parser.isSet(version)) {
    return command::PrintText{QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() +
                              '\n'};
  }
  // Each reader gives either its values or a message for a mistake, and the first message found
  // becomes the refusal.
  const auto tools = ReadLessonTools(parser);
  if (const auto* mistake = std::get_if<QString>(&tools)) return command::Refuse{*mistake};
  const auto experiment = ReadExperimentOptions(parser);
  if (const auto* mistake = std::get_if<QString>(&experiment)) return command::Refuse{*mistake};
  // Past both checks, each variant holds its values, so std::get cannot fail here.
  const auto& values = std::get<ExperimentValues>(experiment);
  // Any of the three options means an export; otherwise the window opens with the tools and the
  // experiment values.
  if (parser.isSet(exportOption) || parser.isSet(dataOption) || parser.isSet(speedOption)) {
    return ReadExport(parser, exportOption, dataOption, speedOption, std::get<LessonTools>(tools), values);
  }
  return command::ShowWindow{std::get<LessonTools>(tools), values};
}

}  // namespace trajectoire

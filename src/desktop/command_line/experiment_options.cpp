/*
 * Registers one valued option for each experiment value on a QCommandLineParser and reads them
 * back into an ExperimentValues. Both functions walk the same kOptions table, so the names shown
 * in the help are the names read. AddExperimentOptions must run on the parser before it parses,
 * and ReadExperimentOptions after. A value not given keeps what a default-constructed
 * ExperimentValues holds, which the help reports as the lesson's.
 */
#include "command_line/experiment_options.h"

#include <QCoreApplication>
#include <array>

namespace trajectoire {
namespace {

// Ties an experiment value to its option name and to an untranslated help template whose %1, %2
// and %3 take the range's least, its most and the lesson's value.
struct Option {
  ExperimentValue which;
  const char* name;
  const char* description;
};

const std::array<Option, 4> kOptions{{
    {ExperimentValue::CartSpeed, "cart-speed",
     QT_TRANSLATE_NOOP("CommandLine",
                       "The cart's speed when it throws the ball, in units per second, %1 to %2; %3 "
                       "in the lesson.")},
    {ExperimentValue::ThrowSpeed, "throw-speed",
     QT_TRANSLATE_NOOP("CommandLine",
                       "The ball's upward speed when it is thrown, in units per second, %1 to %2; %3 "
                       "in the lesson.")},
    {ExperimentValue::Gravity, "gravity",
     QT_TRANSLATE_NOOP("CommandLine", "Gravity, in units per second squared, %1 to %2; %3 in the lesson.")},
    {ExperimentValue::CartAcceleration, "cart-acceleration",
     QT_TRANSLATE_NOOP("CommandLine",
                       "The cart's acceleration, in units per second squared, %1 to %2, negative to "
                       "brake (a braking cart stops and stays stopped); %3 in the lesson.")},
}};

// Seven significant digits at most, in the shortest form: 9.8 prints as 9.8, not 9.800000.
QString Number(double value) { return QString::number(value, 'g', 7); }

}  // namespace

void AddExperimentOptions(QCommandLineParser& parser) {
  // A default-constructed set stands for the lesson's values quoted in each help line.
  const ExperimentValues lesson;
  for (const Option& option : kOptions) {
    const ValueRange range = RangeOf(option.which);
    // The value name V makes the help show, for example, --gravity <V>.
    parser.addOption({QString::fromLatin1(option.name),
                      QCoreApplication::translate("CommandLine", option.description)
                          .arg(Number(range.least), Number(range.most), Number(ValueOf(lesson, option.which))),
                      QStringLiteral("V")});
  }
}

std::variant<ExperimentValues, QString> ReadExperimentOptions(const QCommandLineParser& parser) {
  ExperimentValues values;
  for (const Option& option : kOptions) {
    const QString name = QString::fromLatin1(option.name);
    // An option not given leaves its default in values.
    if (!parser.isSet(name)) continue;
    const QString text = parser.value(name);
    const ReadValue read = ReadExperimentValue(text.toStdString(), option.which);
    // Options are read in kOptions order, and the first rejected text ends the reading with its
    // message, so later options go unchecked.
    if (read.mistake != ValueMistake::None) {
      const ValueRange range = RangeOf(option.which);
      return QCoreApplication::translate("CommandLine", "--%1 takes a number from %2 to %3, not '%4'.")
          .arg(name, Number(range.least), Number(range.most), text);
    }
    SetValue(values, option.which, read.value);
  }
  return values;
}

}  // namespace trajectoire

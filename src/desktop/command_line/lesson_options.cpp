/*
 * Registers the lesson's display options on a QCommandLineParser and reads the parsed result back
 * into a LessonTools. Both functions use the same name constants, so the names added and the names
 * queried cannot differ. AddLessonOptions has to run before parsing for ReadLessonTools to see the
 * options.
 */
#include "command_line/lesson_options.h"

#include <QCoreApplication>

namespace trajectoire {
namespace {

const QString kView = QStringLiteral("view");
const QString kVectors = QStringLiteral("vectors");
const QString kComponents = QStringLiteral("components");
const QString kDeltaV = QStringLiteral("delta-v");
const QString kGround = QStringLiteral("ground");
const QString kCart = QStringLiteral("cart");

}  // namespace

void AddLessonOptions(QCommandLineParser& parser) {
  // Its default is kGround, so without --view the value read back is ground, and tools.view stays
  // as a default LessonTools has it.
  parser.addOption(
      {kView,
       QCoreApplication::translate(
           "CommandLine",
           "The throw seen from the ground, as it starts, or from the cart, which then stays put while the "
           "ground moves back."),
       QStringLiteral("ground|cart"), kGround});
  parser.addOption({kVectors, QCoreApplication::translate(
                                  "CommandLine", "Velocity arrows on both balls and on every mark of the trail.")});
  parser.addOption(
      {kComponents, QCoreApplication::translate(
                        "CommandLine", "The velocity's horizontal and vertical components, as arrows of their own.")});
  parser.addOption(
      {kDeltaV, QCoreApplication::translate("CommandLine",
                                            "At every mark, the change of velocity from that second to the next.")});
}

std::variant<LessonTools, QString> ReadLessonTools(const QCommandLineParser& parser) {
  LessonTools tools;
  const QString view = parser.value(kView);
  // The match is exact and case-sensitive: --view Cart is refused.
  if (view == kCart) {
    tools.view = ViewFrame::Cart;
  } else if (view != kGround) {
    return QCoreApplication::translate("CommandLine", "--view takes ground or cart, not '%1'.").arg(view);
  }
  // These three take no value; being present is what turns each on.
  tools.vectors = parser.isSet(kVectors);
  tools.components = parser.isSet(kComponents);
  tools.deltaV = parser.isSet(kDeltaV);
  return tools;
}

}  // namespace trajectoire

/*
 * Turns a picture description, either a ball sample at a whole second or the landing, into one
 * translated sentence. WordDescription dispatches on the variant's alternative to the matching
 * Word overload. Each overload fills the sentence's placeholders with numbers formatted by the
 * NumberText it is given, so the decimal separator follows that NumberText and not Qt's locale.
 */
#include "language/picture_wording.h"

#include <QCoreApplication>

namespace trajectoire {
namespace {

QString Number(float value, int decimals, const NumberText& numbers) {
  return QString::fromStdString(numbers.FixedPoint(value, decimals));
}

// Rising and falling are two whole source strings rather than one word inserted into a shared
// sentence, so each is translated as a complete sentence.
QString Word(const SampleDescription& sample, const NumberText& numbers) {
  const QString sentence =
      sample.rising ? QCoreApplication::translate("PictureDescription",
                                                  "%1 s: the ball is at x %2, height %3, rising, right above the cart; "
                                                  "the ball thrown from the start is at the same height.")
                    : QCoreApplication::translate("PictureDescription",
                                                  "%1 s: the ball is at x %2, height %3, falling, right above the "
                                                  "cart; the ball thrown from the start is at the same height.");
  // The second goes through QString::number as a plain integer, while x and height go through the
  // NumberText with no decimals.
  return sentence.arg(QString::number(sample.second), Number(sample.x, 0, numbers), Number(sample.height, 0, numbers));
}

QString Word(const LandingDescription& landing, const NumberText& numbers) {
  // The %n plural form is driven by landing.marks, so a translation can vary the wording with the
  // count; the time shows one decimal, x none.
  return QCoreApplication::translate(
             "PictureDescription",
             "%1 s: the ball has landed back on the cart at x %2; %n positions are marked, one a second.", nullptr,
             landing.marks)
      .arg(Number(landing.time, 1, numbers), Number(landing.x, 0, numbers));
}

}  // namespace

QString WordDescription(const PictureDescription& description, const NumberText& numbers) {
  // Every alternative of PictureDescription needs its own Word overload, or this generic lambda
  // does not compile.
  return std::visit([&](const auto& facts) { return Word(facts, numbers); }, description);
}

}  // namespace trajectoire

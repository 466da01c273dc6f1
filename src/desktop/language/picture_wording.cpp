#include "language/picture_wording.h"

#include <QCoreApplication>

namespace trajectoire {
namespace {

QString Number(float value, int decimals, const NumberText& numbers) {
  return QString::fromStdString(numbers.FixedPoint(value, decimals));
}

// "seen from the cart", as the frame is named in the sentences that name one.
QString FrameName(FrameShown frame) {
  return frame == FrameShown::Cart ? QCoreApplication::translate("PictureDescription", "seen from the cart")
                                   : QCoreApplication::translate("PictureDescription", "seen from the ground");
}

// The sentence on the ball's velocity that follows the description while arrows show it.
QString Velocity(const ToolFacts& tools, const NumberText& numbers) {
  if (!tools.velocity) return QString();
  return QLatin1Char(' ') +
         QCoreApplication::translate("PictureDescription",
                                     "The ball's velocity, in units per second: horizontal %1, vertical %2.")
             .arg(Number(tools.velocity->horizontal, 1, numbers), Number(tools.velocity->vertical, 1, numbers));
}

QString Word(const StartDescription& start, const NumberText& numbers) {
  if (start.tools.frame == FrameShown::Unnamed) {
    return QCoreApplication::translate(
        "PictureDescription", "The cart at rest at its start, with the ball inside it; no position marked yet.");
  }
  return QCoreApplication::translate(
             "PictureDescription",
             "The cart at rest at its start, %1, with the ball inside it; no position marked yet.")
             .arg(FrameName(start.tools.frame)) +
         Velocity(start.tools, numbers);
}

// Where the ball is at an instant: "%1" is the instant, without its unit.
QString BallAt(const QString& when, float x, float height, bool rising, const ToolFacts& tools,
               const NumberText& numbers) {
  QString sentence;
  if (tools.frame == FrameShown::Unnamed) {
    sentence = rising ? QCoreApplication::translate(
                            "PictureDescription",
                            "%1 s: the ball is at x %2, height %3, rising, right above the cart; the ball thrown from "
                            "the start is at the same height.")
                      : QCoreApplication::translate(
                            "PictureDescription",
                            "%1 s: the ball is at x %2, height %3, falling, right above the cart; the ball thrown "
                            "from the start is at the same height.");
  } else {
    sentence = rising ? QCoreApplication::translate(
                            "PictureDescription",
                            "%1 s, %4: the ball is at x %2, height %3, rising, right above the cart; the ball thrown "
                            "from the start is at the same height.")
                      : QCoreApplication::translate(
                            "PictureDescription",
                            "%1 s, %4: the ball is at x %2, height %3, falling, right above the cart; the ball "
                            "thrown from the start is at the same height.");
  }
  sentence = sentence.arg(when, Number(x, 0, numbers), Number(height, 0, numbers));
  if (tools.frame != FrameShown::Unnamed) sentence = sentence.arg(FrameName(tools.frame));
  return sentence + Velocity(tools, numbers);
}

QString Word(const SampleDescription& sample, const NumberText& numbers) {
  return BallAt(QString::number(sample.second), sample.x, sample.height, sample.rising, sample.tools, numbers);
}

QString Word(const PauseDescription& pause, const NumberText& numbers) {
  return QCoreApplication::translate("PictureDescription", "Paused at %1")
      .arg(BallAt(Number(pause.time, pause.decimals, numbers), pause.x, pause.height, pause.rising, pause.tools,
                  numbers));
}

QString Word(const LandingDescription& landing, const NumberText& numbers) {
  if (landing.tools.frame == FrameShown::Unnamed) {
    return QCoreApplication::translate("PictureDescription",
                                       "%1 s: the ball has landed back on the cart at x %2; %n positions are marked, "
                                       "one a second.",
                                       nullptr, landing.marks)
        .arg(Number(landing.time, 1, numbers), Number(landing.x, 0, numbers));
  }
  return QCoreApplication::translate("PictureDescription",
                                     "%1 s, %3: the ball has landed back on the cart at x %2; %n positions are marked, "
                                     "one a second.",
                                     nullptr, landing.marks)
             .arg(Number(landing.time, 1, numbers), Number(landing.x, 0, numbers), FrameName(landing.tools.frame)) +
         Velocity(landing.tools, numbers);
}

}  // namespace

QString WordDescription(const PictureDescription& description, const NumberText& numbers) {
  return std::visit([&](const auto& facts) { return Word(facts, numbers); }, description);
}

}  // namespace trajectoire

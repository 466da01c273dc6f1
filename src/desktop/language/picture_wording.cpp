/*
 * Turns each kind of picture description into one translated sentence for a screen reader.
 * WordDescription dispatches on the variant to an overload of Word, which picks a source text by
 * whether a frame is named, by rising or falling, and by whether the ball has a distance to the
 * cart, then fills its places. Every decimal number goes through the NumberText given, so it
 * carries that writer's separator. Most sentences that name a frame, and every ball sentence, are
 * followed by the velocity sentence when the tools carry a velocity.
 */
#include "language/picture_wording.h"

#include <QCoreApplication>

namespace trajectoire {
namespace {

// Hands the writing to NumberText; callers ask for 0 decimals for positions, 1 for times and
// velocities, and the pause's own count for its instant.
QString Number(float value, int decimals, const NumberText& numbers) {
  return QString::fromStdString(numbers.FixedPoint(value, decimals));
}

// "seen from the cart", as the frame is named in the sentences that name one.
QString FrameName(FrameShown frame) {
  // Only Cart gets the cart wording; any other value gets the ground wording, so callers call it
  // only once they know the frame is not Unnamed.
  return frame == FrameShown::Cart ? QCoreApplication::translate("PictureDescription", "seen from the cart")
                                   : QCoreApplication::translate("PictureDescription", "seen from the ground");
}

// The sentence on the ball's velocity that follows the description while arrows show it.
QString Velocity(const ToolFacts& tools, const NumberText& numbers) {
  // Empty when no velocity is known, so appending it changes nothing; otherwise the leading space
  // parts it from the sentence before.
  if (!tools.velocity) return QString();
  return QLatin1Char(' ') +
         QCoreApplication::translate("PictureDescription",
                                     "The ball's velocity, in units per second: horizontal %1, vertical %2.")
             .arg(Number(tools.velocity->horizontal, 1, numbers), Number(tools.velocity->vertical, 1, numbers));
}

QString Word(const StartDescription& start, const NumberText& numbers) {
  // With no frame named, the sentence names none and no velocity follows it.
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

// Where the ball is with respect to the cart, the question a class is asked
// to predict: over the cart, or how far past its front or its back.
QString AgainstTheCart(int unitsAhead, bool landed) {
  // Zero means the ball is over the cart; `landed` picks "on" for a ball that has come down and
  // "above" for one in flight.
  if (unitsAhead == 0) {
    return landed ? QCoreApplication::translate("PictureDescription", "on the cart")
                  : QCoreApplication::translate("PictureDescription", "above the cart");
  }
  // The count makes the translation pick its plural form for "%n"; a negative distance is negated,
  // so -3 reads "3 units behind the cart".
  if (unitsAhead > 0) {
    return QCoreApplication::translate("PictureDescription", "%n units ahead of the cart", nullptr, unitsAhead);
  }
  return QCoreApplication::translate("PictureDescription", "%n units behind the cart", nullptr, -unitsAhead);
}

// Another experiment than the lesson's: the ball need not stay above the cart.
QString BallAgainstTheCart(const QString& when, float x, float height, bool rising, const ToolFacts& tools,
                           int unitsAhead, const NumberText& numbers) {
  QString sentence;
  if (tools.frame == FrameShown::Unnamed) {
    sentence = rising ? QCoreApplication::translate("PictureDescription",
                                                    "%1 s: the ball is at x %2, height %3, rising, %4; the ball thrown "
                                                    "from the start is at the same height.")
                      : QCoreApplication::translate("PictureDescription",
                                                    "%1 s: the ball is at x %2, height %3, falling, %4; the ball "
                                                    "thrown from the start is at the same height.");
  } else {
    sentence = rising ? QCoreApplication::translate("PictureDescription",
                                                    "%1 s, %5: the ball is at x %2, height %3, rising, %4; the ball "
                                                    "thrown from the start is at the same height.")
                      : QCoreApplication::translate("PictureDescription",
                                                    "%1 s, %5: the ball is at x %2, height %3, falling, %4; the ball "
                                                    "thrown from the start is at the same height.");
  }
  // The four values fill %1 to %4 in order; the frame's %5 is filled apart, since a text without a
  // frame has no %5 and an arg with no place left would leave the text as it is and warn.
  sentence = sentence.arg(when, Number(x, 0, numbers), Number(height, 0, numbers), AgainstTheCart(unitsAhead, false));
  // After the call above, %5 is the lowest place left, so this single arg lands in it.
  if (tools.frame != FrameShown::Unnamed) sentence = sentence.arg(FrameName(tools.frame));
  return sentence + Velocity(tools, numbers);
}

// Where the ball is at an instant: "%1" is the instant, without its unit.
QString BallAt(const QString& when, float x, float height, bool rising, const ToolFacts& tools,
               const std::optional<int>& unitsAhead, const NumberText& numbers) {
  // A known distance means the ball is worded against the cart; without one it is said to be right
  // above it.
  if (unitsAhead) return BallAgainstTheCart(when, x, height, rising, tools, *unitsAhead, numbers);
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
  // Here the frame takes %4, the lowest place left once %1 to %3 are filled.
  if (tools.frame != FrameShown::Unnamed) sentence = sentence.arg(FrameName(tools.frame));
  return sentence + Velocity(tools, numbers);
}

QString Word(const SampleDescription& sample, const NumberText& numbers) {
  // The sample's instant is written by QString::number, not by NumberText, and its distance to the
  // cart passes on as is, possibly empty.
  return BallAt(QString::number(sample.second), sample.x, sample.height, sample.rising, sample.tools,
                sample.unitsAheadOfCart, numbers);
}

QString Word(const PauseDescription& pause, const NumberText& numbers) {
  // The whole sentence BallAt builds, instant first, fills the single %1 of "Paused at".
  return QCoreApplication::translate("PictureDescription", "Paused at %1")
      .arg(BallAt(Number(pause.time, pause.decimals, numbers), pause.x, pause.height, pause.rising, pause.tools,
                  pause.unitsAheadOfCart, numbers));
}

// Another experiment than the lesson's: the ball may come down off the cart.
QString WordComingDown(const LandingDescription& landing, int unitsAhead, const NumberText& numbers) {
  // `landed` is true here, so a zero distance reads "on the cart"; the marks count picks the
  // plural of "%n positions".
  if (landing.tools.frame == FrameShown::Unnamed) {
    return QCoreApplication::translate("PictureDescription",
                                       "%1 s: the ball has come down at x %2, %3; %n positions are marked, one a "
                                       "second.",
                                       nullptr, landing.marks)
        .arg(Number(landing.time, 1, numbers), Number(landing.x, 0, numbers), AgainstTheCart(unitsAhead, true));
  }
  // All four places, the frame's %4 included, are filled in one call, since both texts with a
  // frame have all of them.
  return QCoreApplication::translate("PictureDescription",
                                     "%1 s, %4: the ball has come down at x %2, %3; %n positions are marked, one a "
                                     "second.",
                                     nullptr, landing.marks)
             .arg(Number(landing.time, 1, numbers), Number(landing.x, 0, numbers), AgainstTheCart(unitsAhead, true),
                  FrameName(landing.tools.frame)) +
         Velocity(landing.tools, numbers);
}

QString Word(const LandingDescription& landing, const NumberText& numbers) {
  // A distance to the cart means the ball came down off it; without one it landed back on the
  // cart.
  if (landing.unitsAheadOfCart) return WordComingDown(landing, *landing.unitsAheadOfCart, numbers);
  if (landing.tools.frame == FrameShown::Unnamed) {
    return QCoreApplication::translate("PictureDescription",
                                       "%1 s: the ball has landed back on the cart at x %2; %n positions are marked, "
                                       "one a second.",
                                       nullptr, landing.marks)
        .arg(Number(landing.time, 1, numbers), Number(landing.x, 0, numbers));
  }
  // In this text the frame is %3, after the time and x.
  return QCoreApplication::translate("PictureDescription",
                                     "%1 s, %3: the ball has landed back on the cart at x %2; %n positions are marked, "
                                     "one a second.",
                                     nullptr, landing.marks)
             .arg(Number(landing.time, 1, numbers), Number(landing.x, 0, numbers), FrameName(landing.tools.frame)) +
         Velocity(landing.tools, numbers);
}

}  // namespace

QString WordDescription(const PictureDescription& description, const NumberText& numbers) {
  // std::visit calls the Word overload for the alternative held; an alternative with no overload
  // fails to compile.
  return std::visit([&](const auto& facts) { return Word(facts, numbers); }, description);
}

}  // namespace trajectoire

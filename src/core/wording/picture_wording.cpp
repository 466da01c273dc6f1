/*
 * Turns a PictureDescription, a variant holding the start, a sample second, a pause or a landing,
 * into the one sentence a screen reader speaks. WordDescription visits it with Wording, whose call
 * operators choose a translated pattern by whether the frame is named, whether the ball is rising,
 * and whether the description carries a distance from the cart, then fill the pattern with Arg.
 * Numbers pass through NumberText, so they read as the clock writes them. While the tools carry a
 * velocity, most sentences end with a second sentence that gives it.
 */
#include "wording/picture_wording.h"

#include <optional>
#include <variant>

namespace trajectoire {
namespace {

// Holds only references and lives for one visit inside WordDescription, so the NumberText and
// Translator must outlive that call.
struct Wording {
  const NumberText& numbers;
  const Translator& words;

  // Fixed-point text with `decimals` places: positions here use 0, landing times and velocities 1.
  std::string Number(float value, int decimals) const { return numbers.FixedPoint(value, decimals); }

  // "seen from the cart", as the frame is named in the sentences that name one.
  std::string FrameName(FrameShown frame) const {
    // Every frame but Cart reads "seen from the ground"; each caller asks for a name only after
    // ruling out Unnamed.
    return frame == FrameShown::Cart ? words.Translate("PictureDescription", "seen from the cart")
                                     : words.Translate("PictureDescription", "seen from the ground");
  }

  // The sentence on the ball's velocity that follows the description while arrows show it.
  std::string Velocity(const ToolFacts& tools) const {
    // Empty while no velocity is shown, so appending it to a sentence changes nothing.
    if (!tools.velocity) return {};
    // The leading space joins it to the sentence before it; each component gets one decimal.
    return ' ' + Arg(words.Translate("PictureDescription",
                                     "The ball's velocity, in units per second: horizontal %1, vertical %2."),
                     {Number(tools.velocity->horizontal, 1), Number(tools.velocity->vertical, 1)});
  }

  // Where the ball is with respect to the cart, the question a class is asked
  // to predict: over the cart, or how far past its front or its back.
  std::string AgainstTheCart(int unitsAhead, bool landed) const {
    // Zero units means the ball is over the cart; `landed` chooses between "on" and "above".
    if (unitsAhead == 0) {
      return landed ? words.Translate("PictureDescription", "on the cart")
                    : words.Translate("PictureDescription", "above the cart");
    }
    // The count fills "%n" and chooses the plural form; a negative count such as -30 reaches the
    // last line and reads "30 units behind the cart", its sign dropped so the plural form sees a
    // positive count.
    if (unitsAhead > 0) return words.Translate("PictureDescription", "%n units ahead of the cart", nullptr, unitsAhead);
    return words.Translate("PictureDescription", "%n units behind the cart", nullptr, -unitsAhead);
  }

  // Another experiment than the lesson's: the ball need not stay above the cart.
  std::string BallAgainstTheCart(const std::string& when, float x, float height, bool rising, const ToolFacts& tools,
                                 int unitsAhead) const {
    std::string sentence;
    // Unnamed frame: the pattern has no frame marker, so four values fill it.
    if (tools.frame == FrameShown::Unnamed) {
      sentence = rising ? words.Translate("PictureDescription",
                                          "%1 s: the ball is at x %2, height %3, rising, %4; the ball thrown "
                                          "from the start is at the same height.")
                        : words.Translate("PictureDescription",
                                          "%1 s: the ball is at x %2, height %3, falling, %4; the ball "
                                          "thrown from the start is at the same height.");
      // Here the distance is always worded as in the air; a landing away from the cart goes
      // through ComingDown instead.
      return Arg(sentence, {when, Number(x, 0), Number(height, 0), AgainstTheCart(unitsAhead, false)}) +
             Velocity(tools);
    }
    // The frame's name goes to "%5", after the other four values, and translations may place it
    // anywhere, since Arg fills markers by number and not by order of appearance.
    sentence = rising ? words.Translate("PictureDescription",
                                        "%1 s, %5: the ball is at x %2, height %3, rising, %4; the ball "
                                        "thrown from the start is at the same height.")
                      : words.Translate("PictureDescription",
                                        "%1 s, %5: the ball is at x %2, height %3, falling, %4; the ball "
                                        "thrown from the start is at the same height.");
    return Arg(sentence,
               {when, Number(x, 0), Number(height, 0), AgainstTheCart(unitsAhead, false), FrameName(tools.frame)}) +
           Velocity(tools);
  }

  // Where the ball is at an instant: "%1" is the instant, without its unit.
  std::string BallAt(const std::string& when, float x, float height, bool rising, const ToolFacts& tools,
                     const std::optional<int>& unitsAhead) const {
    // A distance from the cart marks another experiment than the lesson's; without one, the
    // sentences say the ball is right above the cart.
    if (unitsAhead) return BallAgainstTheCart(when, x, height, rising, tools, *unitsAhead);
    std::string sentence;
    if (tools.frame == FrameShown::Unnamed) {
      sentence = rising ? words.Translate("PictureDescription",
                                          "%1 s: the ball is at x %2, height %3, rising, right above the cart; the "
                                          "ball thrown from the start is at the same height.")
                        : words.Translate("PictureDescription",
                                          "%1 s: the ball is at x %2, height %3, falling, right above the cart; the "
                                          "ball thrown from the start is at the same height.");
      // Three values only: these patterns state "right above the cart" in words.
      return Arg(sentence, {when, Number(x, 0), Number(height, 0)}) + Velocity(tools);
    }
    sentence = rising ? words.Translate("PictureDescription",
                                        "%1 s, %4: the ball is at x %2, height %3, rising, right above the cart; the "
                                        "ball thrown from the start is at the same height.")
                      : words.Translate("PictureDescription",
                                        "%1 s, %4: the ball is at x %2, height %3, falling, right above the cart; the "
                                        "ball thrown from the start is at the same height.");
    return Arg(sentence, {when, Number(x, 0), Number(height, 0), FrameName(tools.frame)}) + Velocity(tools);
  }

  // The start sentence has no position; in the unnamed frame it has no velocity sentence either.
  std::string operator()(const StartDescription& start) const {
    if (start.tools.frame == FrameShown::Unnamed) {
      return words.Translate("PictureDescription",
                             "The cart at rest at its start, with the ball inside it; no position marked yet.");
    }
    return Arg(words.Translate("PictureDescription",
                               "The cart at rest at its start, %1, with the ball inside it; no position marked yet."),
               {FrameName(start.tools.frame)}) +
           Velocity(start.tools);
  }

  std::string operator()(const SampleDescription& sample) const {
    // The sample's second is written with std::to_string, not through NumberText.
    return BallAt(std::to_string(sample.second), sample.x, sample.height, sample.rising, sample.tools,
                  sample.unitsAheadOfCart);
  }

  std::string operator()(const PauseDescription& pause) const {
    // The pause's time keeps the decimals the pause asks for, and the whole ball sentence fills
    // "%1", e.g. "Paused at 2.5 s: the ball is at x …".
    return Arg(words.Translate("PictureDescription", "Paused at %1"),
               {BallAt(Number(pause.time, pause.decimals), pause.x, pause.height, pause.rising, pause.tools,
                       pause.unitsAheadOfCart)});
  }

  // Another experiment than the lesson's: the ball may come down off the cart.
  std::string ComingDown(const LandingDescription& landing, int unitsAhead) const {
    // Translate writes the marks count into "%n" and picks its plural form before Arg fills "%1"
    // to "%4"; Arg leaves "%n" alone, since n is not a digit. `landed` is true, so a zero distance
    // reads "on the cart".
    if (landing.tools.frame == FrameShown::Unnamed) {
      return Arg(words.Translate("PictureDescription",
                                 "%1 s: the ball has come down at x %2, %3; %n positions are marked, one a "
                                 "second.",
                                 nullptr, landing.marks),
                 {Number(landing.time, 1), Number(landing.x, 0), AgainstTheCart(unitsAhead, true)});
    }
    return Arg(words.Translate("PictureDescription",
                               "%1 s, %4: the ball has come down at x %2, %3; %n positions are marked, one a "
                               "second.",
                               nullptr, landing.marks),
               {Number(landing.time, 1), Number(landing.x, 0), AgainstTheCart(unitsAhead, true),
                FrameName(landing.tools.frame)}) +
           Velocity(landing.tools);
  }

  std::string operator()(const LandingDescription& landing) const {
    // With a distance, the ball may have come down off the cart; without one, it landed back on
    // it.
    if (landing.unitsAheadOfCart) return ComingDown(landing, *landing.unitsAheadOfCart);
    if (landing.tools.frame == FrameShown::Unnamed) {
      return Arg(words.Translate("PictureDescription",
                                 "%1 s: the ball has landed back on the cart at x %2; %n positions are marked, one a "
                                 "second.",
                                 nullptr, landing.marks),
                 {Number(landing.time, 1), Number(landing.x, 0)});
    }
    return Arg(words.Translate("PictureDescription",
                               "%1 s, %3: the ball has landed back on the cart at x %2; %n positions are marked, one "
                               "a second.",
                               nullptr, landing.marks),
               {Number(landing.time, 1), Number(landing.x, 0), FrameName(landing.tools.frame)}) +
           Velocity(landing.tools);
  }
};

}  // namespace

// Builds a Wording for this call only and lets std::visit pick the call operator that matches the
// variant's alternative.
std::string WordDescription(const PictureDescription& description, const NumberText& numbers, const Translator& words) {
  return std::visit(Wording{numbers, words}, description);
}

}  // namespace trajectoire

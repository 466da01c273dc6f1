/*
 * Turns each kind of picture description into one English sentence, with numbers written by the
 * given NumberText. WordForPage visits the description's variant with Wording, which has one
 * overload for each alternative; the sample and pause sentences share BallAt.
 */
#include "web/page_description.h"

#include <variant>

namespace trajectoire {
namespace {

std::string BallAt(const std::string& when, float x, float height, bool rising, const NumberText& numbers) {
  // Positions are written with no decimals; `when` comes already written, so each caller chooses
  // how the time reads.
  return when + " s: the ball is at x " + numbers.FixedPoint(x, 0) + ", height " + numbers.FixedPoint(height, 0) +
         (rising ? ", rising" : ", falling") +
         ", right above the cart; the ball thrown from the start is at the same height.";
}

struct Wording {
  const NumberText& numbers;

  std::string operator()(const StartDescription&) const {
    return "The cart at rest at its start, with the ball inside it; no position marked yet.";
  }
  std::string operator()(const SampleDescription& sample) const {
    return BallAt(std::to_string(sample.second), sample.x, sample.height, sample.rising, numbers);
  }
  std::string operator()(const LandingDescription& landing) const {
    // Chooses singular or plural from the count of marks, so exactly one mark reads "1 position is
    // marked".
    const bool one = landing.marks == 1;
    return numbers.FixedPoint(landing.time, 1) + " s: the ball has landed back on the cart at x " +
           numbers.FixedPoint(landing.x, 0) + "; " + std::to_string(landing.marks) +
           (one ? " position is marked" : " positions are marked") + ", one a second.";
  }
  std::string operator()(const PauseDescription& pause) const {
    // The pause's time is written with the decimals the description carries, unlike a sample's
    // second.
    return "Paused at " +
           BallAt(numbers.FixedPoint(pause.time, pause.decimals), pause.x, pause.height, pause.rising, numbers);
  }
};

}  // namespace

std::string WordForPage(const PictureDescription& description, const NumberText& numbers) {
  return std::visit(Wording{numbers}, description);
}

}  // namespace trajectoire

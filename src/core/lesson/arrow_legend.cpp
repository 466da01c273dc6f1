#include "lesson/arrow_legend.h"

#include <string>

#include "experiment/experiment.h"
#include "lesson/arrow.h"
#include "lesson/velocity_arrows.h"

namespace trajectoire {
namespace {

// In user units: the line's baseline, the letters' height, and where the
// bar and the arrows run, about halfway up the small letters.
constexpr float kBaseline = 417;
constexpr float kLetterHeight = 12;
constexpr float kArrowY = kBaseline + 4;
constexpr float kLeft = 10;
constexpr float kBarTick = 3;
constexpr float kSampleLength = 20;  // each kind's short arrow
constexpr float kLabelGap = 5;

// A sample of one kind of arrow and its symbol; returns where the next begins.
float DrawKey(DrawingSurface& surface, float left, float width, Colour colour, const std::string& symbol) {
  DrawArrow(surface, {left, kArrowY}, {kSampleLength / kArrowUnitsPerSpeed, 0}, colour);
  surface.Print({left + kSampleLength + kLabelGap, kBaseline}, symbol, kLetterHeight, colour);
  return left + width;
}

}  // namespace

bool DrawsArrows(const LessonTools& tools) { return tools.vectors || tools.components || tools.deltaV; }

void DrawArrowLegend(DrawingSurface& surface, const LessonTools& tools) {
  const auto barEnd = static_cast<float>(kLeft + experiment::vx * kArrowUnitsPerSpeed);
  surface.Line({kLeft, kArrowY}, {barEnd, kArrowY}, colours::Black);
  surface.Line({kLeft, kArrowY - kBarTick}, {kLeft, kArrowY + kBarTick}, colours::Black);
  surface.Line({barEnd, kArrowY - kBarTick}, {barEnd, kArrowY + kBarTick}, colours::Black);
  surface.Print({barEnd + kLabelGap, kBaseline}, std::to_string(static_cast<int>(experiment::vx)) + " /s",
                kLetterHeight, colours::Black);
  float left = barEnd + 40;
  if (tools.vectors) left = DrawKey(surface, left, 50, kVelocityColour, "v");
  if (tools.components) left = DrawKey(surface, left, 80, kComponentColour, "vx, vy");
  if (tools.deltaV) {
    DrawKey(surface, left, 50, kVelocityChangeColour, "Δv ×" + std::to_string(kVelocityChangeMagnification));
  }
}

}  // namespace trajectoire

#include "main_window/zoom_steps.h"

#include <algorithm>
#include <iterator>

namespace trajectoire {
namespace {

constexpr double kSteps[] = {0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5};
// Steps closer than this are the same zoom, so that a fitted zoom of 1.0001 is not a step of its own.
constexpr double kSameZoom = 0.005;

}  // namespace

double ZoomToFit(double frameWidth, double frameHeight, double screenWidth, double screenHeight) {
  return std::min(screenWidth / frameWidth, screenHeight / frameHeight);
}

double StartZoom(double fitZoom) { return std::min(1.0, fitZoom); }

double ZoomIn(double zoom, double largest) {
  const auto next =
      std::find_if(std::begin(kSteps), std::end(kSteps), [zoom](double step) { return step > zoom + kSameZoom; });
  return next == std::end(kSteps) ? std::min(zoom, largest) : std::min(*next, largest);
}

double ZoomOut(double zoom) {
  const auto below =
      std::find_if(std::rbegin(kSteps), std::rend(kSteps), [zoom](double step) { return step < zoom - kSameZoom; });
  return below == std::rend(kSteps) ? zoom : *below;
}

}  // namespace trajectoire

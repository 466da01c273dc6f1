// Ctrl+E in the page: the whole throw played off screen into the desktop's
// animation bytes. The page runs it in a Worker of its own, a second copy of
// the program, so that the page and a run on it go on meanwhile.
#include <emscripten.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "animation_export/animation_export.h"

// The worker's side, in animation_library.js: says how far the export is.
extern "C" void page_animation_progress(int stepsDone, int stepCount);

namespace {
std::vector<std::uint8_t> animationFile;
std::string animationError;
}  // namespace

extern "C" {

// The animation's length, its bytes at page_animation_bytes(); or 0 and why at page_animation_error().
// The experiment's values come in the order of trajectoire::ExperimentValue.
EMSCRIPTEN_KEEPALIVE int page_make_animation(int stepsPerSecond, int cartView, int vectors, int components, int deltaV,
                                             double cartSpeed, double throwSpeed, double gravity,
                                             double cartAcceleration) {
  animationFile.clear();
  animationError.clear();
  const trajectoire::LessonTools tools{cartView != 0 ? trajectoire::ViewFrame::Cart : trajectoire::ViewFrame::Ground,
                                       vectors != 0, components != 0, deltaV != 0};
  try {
    const trajectoire::ExperimentValues experiment{cartSpeed, throwSpeed, gravity, cartAcceleration};
    auto bytes = trajectoire::ExportAnimation(stepsPerSecond, tools, experiment, [](int done, int count) {
      page_animation_progress(done, count);
      return true;
    });
    if (bytes) animationFile = std::move(*bytes);
  } catch (const std::exception& failure) {
    animationError = failure.what();
  }
  return static_cast<int>(animationFile.size());
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* page_animation_bytes() { return animationFile.data(); }
EMSCRIPTEN_KEEPALIVE const char* page_animation_error() { return animationError.c_str(); }
// Gives the memory back once the page has the bytes.
EMSCRIPTEN_KEEPALIVE void page_forget_animation() { std::vector<std::uint8_t>().swap(animationFile); }

}  // extern "C"

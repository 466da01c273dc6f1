#include "web/page_window.h"

#include <emscripten.h>

#include <cmath>
#include <stdexcept>

#include "experiment/experiment.h"
#include "picture_files/gif_encoder.h"
#include "run/step_pace.h"
#include "scene/scene_area.h"
#include "web/words/page_words.h"
#include "wording/picture_wording.h"

// The page's side, in page_library.js.
extern "C" {
int page_speed_value();
void page_set_run_enabled(int enabled);
void page_show_clock(const char* caption);
void page_picture_changed();
void page_samples_changed();
void page_describe_picture(const char* description);
}

namespace trajectoire {
namespace {
constexpr std::chrono::milliseconds kLatenessMadeUp{50};
// How often a held run looks whether it was resumed, stepped or stopped: soon
// enough that P and S answer at once, seldom enough to cost nothing.
constexpr unsigned kHeldRunWakeMilliseconds = 20;
}  // namespace

PageWindow::PageWindow() : surface_(kScenePixelWidth, kScenePixelHeight), demo_(*this, surface_, samples_, scene_) {
  // The Sample lists and the clock write numbers as the desktop does in the page's language.
  samples_.numbers = PageNumberText();
  surface_.Scale(kSceneUpperLeft, kSceneLowerRight);
  scene_.Draw(surface_, demo_.LastDrawn());
}

void PageWindow::Run() {
  if (ending_ || demo_.Running()) return;
  due_ = Clock::now();
  demo_.Run();
}

// As the desktop's SAVE: the picture last drawn, drawn again at its laid-out
// size on a surface of its own, so that the file never depends on the screen.
std::vector<std::uint8_t> PageWindow::PictureFile(std::string& error) {
  Raster laidOut(kScenePixelWidth, kScenePixelHeight);
  laidOut.Scale(kSceneUpperLeft, kSceneLowerRight);
  LessonScene scene(scene_.tools());
  scene.Draw(laidOut, demo_.LastDrawn());
  try {
    return EncodeGif(laidOut.Image());
  } catch (const std::exception& failure) {
    error = failure.what();
    return {};
  }
}

void PageWindow::SetExperiment(const ExperimentValues& values) {
  ExperimentValues next = values;
  // The lesson's gravity exactly as the lesson has it, however the page's tenths came to it.
  if (std::abs(next.gravity - ExperimentValues{}.gravity) < 1e-9) next.gravity = ExperimentValues{}.gravity;
  demo_.SetExperiment(next);
}

void PageWindow::SetTools(const LessonTools& tools) {
  scene_.SetTools(tools);
  scene_.Draw(surface_, demo_.LastDrawn());
  ShowPicture();
  demo_.DescribeAgain();
}

bool PageWindow::SetPixelScale(double scale) {
  if (!surface_.SetPixelScale(scale)) return false;
  scene_.Draw(surface_, demo_.LastDrawn());
  ShowPicture();
  return true;
}

// The canvas takes bytes red, green, blue, alpha; the surface's pixels are 0xFFRRGGBB.
const std::vector<PixelRect>& PageWindow::UpdateShownImage() {
  const int width = surface_.width();
  const std::size_t size = static_cast<std::size_t>(width) * surface_.height() * 4;
  changed_ = surface_.TakeChangedRects();
  if (shown_.size() != size) {
    shown_.assign(size, 0);
    changed_ = {PixelRect{0, 0, width, surface_.height()}};
  }
  const std::uint32_t* pixels = surface_.Pixels();
  for (const PixelRect& rect : changed_) {
    for (int y = rect.top; y < rect.Bottom(); ++y) {
      const std::uint32_t* from = pixels + static_cast<std::size_t>(y) * width + rect.left;
      std::uint8_t* to = shown_.data() + (static_cast<std::size_t>(y) * width + rect.left) * 4;
      for (int x = 0; x < rect.width; ++x, ++from, to += 4) {
        to[0] = static_cast<std::uint8_t>(*from >> 16);
        to[1] = static_cast<std::uint8_t>(*from >> 8);
        to[2] = static_cast<std::uint8_t>(*from);
        to[3] = 0xFF;
      }
    }
  }
  return changed_;
}

std::int16_t PageWindow::SpeedValue() const { return static_cast<std::int16_t>(page_speed_value()); }

void PageWindow::SetRunEnabled(bool enabled) { page_set_run_enabled(enabled ? 1 : 0); }

void PageWindow::ShowClock(const std::string& caption) { page_show_clock(caption.c_str()); }

void PageWindow::SamplesChanged() { page_samples_changed(); }

// A picture drawn in another frame shows other rows: the data follows it.
void PageWindow::ShowPicture() {
  if (scene_.tools().view != data_.view()) page_samples_changed();
  page_picture_changed();
}

void PageWindow::DescribePicture(const PictureDescription& description) {
  page_describe_picture(WordDescription(description, samples_.numbers, PageWords()).c_str());
}

// The browser delivers clicks and paints the canvas only while the page's
// code is not running: each step sleeps at least once, then until it is due.
// A browser's timers wake a page a few milliseconds late, now and then tens
// of them (a busy machine, a frame being painted, a collection): lateness up
// to what a person would call a hitch is made up on the next steps, so that
// the run keeps the desktop's pace. A step later than that, as in a tab the
// browser hides and wakes once a second, is not: the run holds while it is not
// seen, and takes up its pace where it stands when it is seen again.
bool PageWindow::DoEvents() {
  const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(due_ - Clock::now());
  emscripten_sleep(remaining.count() > 0 ? static_cast<unsigned>(remaining.count()) : 0);
  due_ = NextStepDue(due_, Clock::now(), experiment::stepSlot, kLatenessMadeUp);
  return !ending_;
}

// A held run sleeps while the browser delivers events; when it goes on, its
// pace starts over from the moment it does, as the desktop's.
bool PageWindow::WaitForEvents() {
  emscripten_sleep(kHeldRunWakeMilliseconds);
  due_ = Clock::now();
  return !ending_;
}

}  // namespace trajectoire

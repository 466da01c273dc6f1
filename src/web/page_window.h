#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "experiment/sample_lists.h"
#include "lesson/lesson_scene.h"
#include "raster/raster.h"
#include "run/run_controls.h"
#include "run/throw_demo.h"
#include "web/page_data.h"

namespace trajectoire {

// What the window does, in a page. The run loop is the desktop's, unchanged:
// a page cannot wait inside a click, so a run's DoEvents sleeps (the browser
// delivers the page's events meanwhile, as the desktop's event loop delivers
// the window's) until the step is due at the desktop's pace.
class PageWindow final : public RunControls {
 public:
  using Clock = std::chrono::steady_clock;

  PageWindow();

  // "RUN": plays a whole run; returns when it has landed or stopped, or the page has quit.
  void Run();
  // "STOP": the run ends after its current step.
  void Stop() { demo_.Stop(); }
  // "QUIT": a page cannot close its tab; the run in progress ends at its next step and draws nothing more.
  void Quit() { ending_ = true; }
  bool Running() const { return demo_.Running(); }
  // Tells what the picture shows, as the run last told it: the first picture, before any run.
  void DescribeAgain() { demo_.DescribeAgain(); }

  // The lesson's tools, switched before, during or after a run, held or not:
  // the picture is drawn and told again at once, as the desktop's window does.
  void SetTools(const LessonTools& tools);
  const LessonTools& Tools() const { return scene_.tools(); }
  // P, S and Shift+S: they act only on a run, and the steps only on a held one.
  void Pause() { demo_.Pause(); }
  void Resume() { demo_.Resume(); }
  bool Paused() const { return demo_.Paused(); }
  void StepOnce() { demo_.StepOnce(); }
  void StepOneSecond() { demo_.StepOneSecond(); }
  // The experiment the next "RUN" plays; the run in progress keeps its own.
  void SetExperiment(const ExperimentValues& values);
  // "SAVE": the bytes of "Trajectoire.gif", the picture as last drawn at its
  // laid-out size, as the desktop writes them; or why there are none.
  std::vector<std::uint8_t> PictureFile(std::string& error);

  // Draws the picture again at `scale` image pixels a picture pixel: the
  // browser's zoom of the frame times the screen's device pixel ratio.
  bool SetPixelScale(double scale);
  // Brings the page's copy of the image, in the canvas's RGBA bytes, up to
  // date and returns where it changed since the last call.
  const std::vector<PixelRect>& UpdateShownImage();
  const std::uint8_t* ShownImage() const { return shown_.data(); }
  int ImageWidth() const { return surface_.width(); }
  int ImageHeight() const { return surface_.height(); }
  // The samples of the current or last run, in the frame the picture shows,
  // taken again; returns how many rows they kept from the page's last reading.
  int FollowData() { return data_.Follow(samples_, scene_.tools().view, demo_.LastDrawn().experiment); }
  const PageData& Data() const { return data_; }

  std::int16_t SpeedValue() const override;
  void SetRunEnabled(bool enabled) override;
  void ShowClock(const std::string& caption) override;
  void DescribePicture(const PictureDescription& description) override;
  void SamplesChanged() override;
  void ShowPicture() override;
  bool DoEvents() override;
  bool WaitForEvents() override;

 private:
  Raster surface_;
  SampleLists samples_;
  LessonScene scene_;
  ThrowDemo demo_;
  bool ending_ = false;
  Clock::time_point due_;
  std::vector<std::uint8_t> shown_;
  std::vector<PixelRect> changed_;
  PageData data_;
};

}  // namespace trajectoire

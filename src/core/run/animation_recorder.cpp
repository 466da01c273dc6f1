#include "run/animation_recorder.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "experiment/experiment.h"
#include "experiment/run_length.h"
#include "experiment/sample_lists.h"
#include "run/frame_timing.h"
#include "run/run_controls.h"
#include "run/throw_demo.h"
#include "scene/scene_area.h"

namespace trajectoire {
namespace {

using std::chrono::milliseconds;

// Stands in for the window during a recorded run: nothing to show, no clicks
// to deliver, and a frame taken whenever one is due.
class AnimationRecorder final : private RunControls {
 public:
  AnimationRecorder(DrawingSurface& surface, std::int16_t stepsPerSecond, milliseconds stepSlot,
                    const ChangedFrameSink& sink, const RecordingProgress& progress, SceneRenderer& renderer,
                    const ExperimentValues& experiment)
      : surface_(surface),
        stepsPerSecond_(stepsPerSecond),
        stepSlot_(stepSlot),
        sink_(sink),
        progress_(progress),
        stepCount_(StepsOfRun(stepsPerSecond, experiment)),
        demo_(*this, surface_, samples_, renderer) {
    demo_.SetExperiment(experiment);
  }

  bool Record() {
    demo_.Run();
    if (cancelled_) return false;
    TakeFrame(shownStep_ * stepSlot_);
    if (earlier_) HandOverEarlier();
    sink_(*latestPicture_, kLandedPictureCentiseconds, earlier_ ? LatestChanged() : WholeOf(*latestPicture_));
    return true;
  }

 private:
  std::int16_t SpeedValue() const override { return stepsPerSecond_; }
  void SetRunEnabled(bool) override {}
  void ShowClock(const std::string&) override {}
  void DescribePicture(const PictureDescription&) override {}
  void ShowPicture() override { ++shownStep_; }
  // The landed picture, which is always seen, is drawn whatever this says.
  bool NextPictureSeen() const override { return FrameInstantDuring(shownStep_ + 1, stepSlot_).has_value(); }

  // A step's frame is taken once the next step begins, when the run is known
  // to go on: the landed picture is taken at the instant it appears instead.
  bool DoEvents() override {
    if (shownStep_ >= 0) {
      if (const auto instant = FrameInstantDuring(shownStep_, stepSlot_)) TakeFrame(*instant);
    }
    cancelled_ = !progress_(shownStep_ + 1, stepCount_);
    return !cancelled_;
  }

  // A frame's delay is fixed once the next frame is taken. A frame that would
  // show for less than players allow is dropped, and the one before it shows
  // until the next instead: the delays keep their sum and no picture shows
  // before its time. So a frame is handed over only once the one after it is
  // known to stay. The run's first frame always stays.
  void TakeFrame(milliseconds instant) {
    if (earlier_ && DelayCentiseconds(*latest_, instant) < kShortestFrameCentiseconds) {
      TakeLatest(instant);
      return;
    }
    if (earlier_) HandOverEarlier();
    if (latest_) KeepLatestAsEarlier();
    latestChanges_.clear();
    TakeLatest(instant);
  }

  // The latest frame is the surface's own picture, which stays as it is until the next frame is taken.
  void TakeLatest(milliseconds instant) {
    ImageUpdate update = surface_.UpdatedImage();
    latestPicture_ = &update.picture;
    latestChanges_.insert(latestChanges_.end(), update.changed.begin(), update.changed.end());
    latest_ = instant;
  }

  void KeepLatestAsEarlier() {
    if (earlier_ && earlierPicture_.pixels.size() == latestPicture_->pixels.size()) {
      for (const PixelRect& area : latestChanges_) CopyInside(*latestPicture_, area, earlierPicture_);
      earlierChanged_ = LatestChanged();
    } else {
      earlierPicture_ = *latestPicture_;
      earlierChanged_ = WholeOf(earlierPicture_);
    }
    earlier_ = latest_;
  }

  // Where the latest frame differs from the earlier one.
  PixelRect LatestChanged() const {
    PixelRect around;
    for (const PixelRect& area : latestChanges_) around = Around(around, area);
    return around;
  }

  void HandOverEarlier() { sink_(earlierPicture_, DelayCentiseconds(*earlier_, *latest_), earlierChanged_); }

  DrawingSurface& surface_;
  std::int16_t stepsPerSecond_;
  milliseconds stepSlot_;
  const ChangedFrameSink& sink_;
  const RecordingProgress& progress_;
  int stepCount_;
  SampleLists samples_;
  ThrowDemo demo_;
  int shownStep_ = -1;
  bool cancelled_ = false;
  // The frame handed over once the latest is known to stay: when it is
  // taken, and its picture, kept up to date only where the frames changed.
  std::optional<milliseconds> earlier_;
  Picture earlierPicture_;
  PixelRect earlierChanged_;  // where it differs from the frame handed over before it
  std::optional<milliseconds> latest_;
  const Picture* latestPicture_ = nullptr;
  std::vector<PixelRect> latestChanges_;  // outside them it is the earlier frame
};

}  // namespace

bool RecordRun(DrawingSurface& surface, int stepsPerSecond, milliseconds stepSlot, const FrameSink& sink,
               const RecordingProgress& progress) {
  SceneRenderer plainScene;
  return RecordRun(surface, stepsPerSecond, stepSlot, sink, progress, plainScene);
}

bool RecordRun(DrawingSurface& surface, int stepsPerSecond, milliseconds stepSlot, const FrameSink& sink,
               const RecordingProgress& progress, SceneRenderer& renderer) {
  const ChangedFrameSink whole = [&sink](const Picture& frame, int delay, PixelRect) { sink(frame, delay); };
  return RecordRun(surface, stepsPerSecond, stepSlot, whole, progress, renderer);
}

bool RecordRun(DrawingSurface& surface, int stepsPerSecond, milliseconds stepSlot, const ChangedFrameSink& sink,
               const RecordingProgress& progress, SceneRenderer& renderer, const ExperimentValues& experiment) {
  if (stepsPerSecond < experiment::fewestStepsPerSecond || stepsPerSecond > experiment::mostStepsPerSecond) {
    throw std::invalid_argument("the speed is " + std::to_string(experiment::fewestStepsPerSecond) + " to " +
                                std::to_string(experiment::mostStepsPerSecond) +
                                " time steps per simulated second, not " + std::to_string(stepsPerSecond));
  }
  if (stepSlot <= milliseconds::zero()) throw std::invalid_argument("a time step must be shown for some time");
  surface.Scale(kSceneUpperLeft, kSceneLowerRight);
  return AnimationRecorder(surface, static_cast<std::int16_t>(stepsPerSecond), stepSlot, sink, progress, renderer,
                           experiment)
      .Record();
}

}  // namespace trajectoire

#pragma once

#include "lesson/frame_of_reference.h"
#include "lesson/lesson_tools.h"
#include "scene/scene_renderer.h"

namespace trajectoire {

// Draws and tells the pictures of a run with the lesson's tools: the throw
// seen from the frame chosen, the arrows switched on and their legend over
// it, and in the descriptions the frame and the ball's velocity. With every
// tool off, exactly as the plain scene: the same figures, the same facts.
class LessonScene final : public SceneRenderer {
 public:
  LessonScene() = default;
  explicit LessonScene(const LessonTools& tools) : tools_(tools) {}

  const LessonTools& tools() const { return tools_; }
  void SetTools(const LessonTools& tools) { tools_ = tools; }

  void Draw(DrawingSurface& surface, const SceneMoment& moment) override;
  PictureDescription DescribeStart(const SceneMoment& moment) override;
  PictureDescription DescribeSample(int second, const SceneMoment& moment) override;
  PictureDescription DescribeLanding(const SceneMoment& moment) override;
  PictureDescription DescribePause(const SceneMoment& moment) override;

 private:
  FrameOfReference Frame(const SceneMoment& moment) const { return FrameOfReference(tools_.view, moment.experiment); }

  LessonTools tools_;
};

}  // namespace trajectoire

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "animation/scene_renderer.h"
#include "lesson/frame_of_reference.h"
#include "lesson/lesson_tools.h"

namespace trajectoire {

// Draws and tells the pictures of a run with the lesson's tools: the throw
// seen from the frame chosen, the arrows switched on and their legend over
// it. With every tool off, exactly as the plain scene: the same figures,
// the same words.
class LessonScene final : public SceneRenderer {
 public:
  LessonScene() = default;
  explicit LessonScene(const LessonTools& tools) : tools_(tools) {}

  const LessonTools& tools() const { return tools_; }
  void SetTools(const LessonTools& tools) { tools_ = tools; }

  void Draw(DrawingSurface& surface, const SceneMoment& moment) override;
  std::string DescribeStart(const SceneMoment& moment) override;
  std::string DescribeSample(int second, const SceneMoment& moment) override;
  std::string DescribeLanding(const SceneMoment& moment) override;
  std::string DescribePause(const SceneMoment& moment) override;

 private:
  const FrameOfReference& FrameFor(const SceneMoment& moment);
  // The sentence on the ball's velocity when arrows show it, else nothing.
  std::string VelocityTold(const FrameOfReference& frame, const SceneMoment& moment) const;

  LessonTools tools_;
  // Kept from one picture to the next: the cart's x at landing takes a whole run's steps to find.
  std::optional<FrameOfReference> frame_;
  std::int16_t frameStepsPerSecond_ = 0;
};

}  // namespace trajectoire

#pragma once

#include <QList>
#include <QObject>

#include "lesson/lesson_scene.h"
#include "run/throw_demo.h"

class QAction;
class QKeySequence;
class QWidget;

namespace trajectoire {

// The lesson's tools in the window: a checkable action for each, on a plain
// letter that reads the same in English and in French, and the pause and
// steps of a run. Keeps nothing of its own: the tools are the scene's one
// value, the pause is the run's.
class LessonControls final : public QObject {
  Q_OBJECT

 public:
  // The actions' keys work anywhere in `window`.
  LessonControls(LessonScene& scene, ThrowDemo& demo, QWidget* window);

  // In the order the picture's context menu lists them, with separators.
  const QList<QAction*>& actions() const { return actions_; }
  // A run has started or ended: the pause and the steps only mean something during one.
  void SetRunning(bool running);
  // Switches the tools to `tools`, as the actions would, and tells so.
  void SetTools(const LessonTools& tools);

 signals:
  // The tools changed: the picture is to be drawn and told again, at once.
  void ToolsChanged();

 private:
  QAction* AddAction(const QString& text, const QKeySequence& key, bool checkable);
  void AddSeparator();
  void ReadTools();
  void ShowTools();
  void ShowPause();

  LessonScene& scene_;
  ThrowDemo& demo_;
  QWidget* window_;
  QList<QAction*> actions_;
  QAction* cartView_;
  QAction* vectors_;
  QAction* components_;
  QAction* deltaV_;
  QAction* pause_;
  QAction* stepOnce_;
  QAction* stepSecond_;
};

}  // namespace trajectoire

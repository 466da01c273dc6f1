/*
 * Builds the lesson's actions, keeps their checks in step with the scene's tools and hands the
 * pause and steps to the demo. Toggling a tool reads all four checks into the scene and emits
 * ToolsChanged; SetTools goes the other way, writing the scene and then setting the checks under
 * signal blockers so that they do not write back. Pausing calls the demo, and the steps are
 * enabled only while the pause is both enabled and checked.
 */
#include "lesson_controls/lesson_controls.h"

#include <QAction>
#include <QKeySequence>
#include <QSignalBlocker>
#include <QWidget>

namespace trajectoire {

LessonControls::LessonControls(LessonScene& scene, ThrowDemo& demo, QWidget* window)
    : QObject(window), scene_(scene), demo_(demo), window_(window) {
  // Separators go into actions_ only, not the window: they carry no key, only the menu's grouping.
  AddSeparator();
  cartView_ = AddAction(tr("Seen from the cart"), Qt::Key_V, true);
  vectors_ = AddAction(tr("Velocity arrows"), Qt::Key_A, true);
  components_ = AddAction(tr("Velocity components"), Qt::Key_C, true);
  deltaV_ = AddAction(tr("Change of velocity Δv"), Qt::Key_D, true);
  AddSeparator();
  pause_ = AddAction(tr("Pause"), Qt::Key_P, true);
  stepOnce_ = AddAction(tr("Step one time step"), Qt::Key_S, false);
  stepSecond_ = AddAction(tr("Step one simulated second"), Qt::SHIFT | Qt::Key_S, false);

  for (QAction* tool : {cartView_, vectors_, components_, deltaV_}) {
    connect(tool, &QAction::toggled, this, &LessonControls::ReadTools);
  }
  // Only a pause the user toggles reaches this; SetRunning unchecks it under a blocker, so ending
  // a run never calls Resume.
  connect(pause_, &QAction::toggled, this, [this](bool paused) {
    if (paused) {
      demo_.Pause();
    } else {
      demo_.Resume();
    }
    ShowPause();
  });
  connect(stepOnce_, &QAction::triggered, this, [this] { demo_.StepOnce(); });
  connect(stepSecond_, &QAction::triggered, this, [this] { demo_.StepOneSecond(); });
  ShowTools();
  // Starts as if no run were on: the pause disabled and unchecked, the steps disabled.
  SetRunning(false);
}

QAction* LessonControls::AddAction(const QString& text, const QKeySequence& key, bool checkable) {
  auto* action = new QAction(text, this);
  action->setShortcut(key);
  action->setShortcutVisibleInContextMenu(true);
  action->setCheckable(checkable);
  window_->addAction(action);
  actions_.append(action);
  return action;
}

void LessonControls::AddSeparator() {
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  actions_.append(separator);
}

void LessonControls::SetRunning(bool running) {
  pause_->setEnabled(running);
  if (!running) {
    // Quiet, so that unchecking the pause at the end of a run does not call the demo.
    const QSignalBlocker quiet(pause_);
    pause_->setChecked(false);
  }
  ShowPause();
}

void LessonControls::SetTools(const LessonTools& tools) {
  scene_.SetTools(tools);
  ShowTools();
  emit ToolsChanged();
}

void LessonControls::ReadTools() {
  // All four checks are read at once, so any single toggle sets the whole set of tools.
  scene_.SetTools({cartView_->isChecked() ? ViewFrame::Cart : ViewFrame::Ground, vectors_->isChecked(),
                   components_->isChecked(), deltaV_->isChecked()});
  emit ToolsChanged();
}

void LessonControls::ShowTools() {
  const LessonTools& tools = scene_.tools();
  // Without the blockers each setChecked would call ReadTools and write a half-updated set of
  // tools back into the scene.
  const QSignalBlocker quietView(cartView_);
  const QSignalBlocker quietVectors(vectors_);
  const QSignalBlocker quietComponents(components_);
  const QSignalBlocker quietDeltaV(deltaV_);
  cartView_->setChecked(tools.view == ViewFrame::Cart);
  vectors_->setChecked(tools.vectors);
  components_->setChecked(tools.components);
  deltaV_->setChecked(tools.deltaV);
}

// The steps are there only while a run is held.
void LessonControls::ShowPause() {
  // A checked pause counts only while it is enabled, that is while a run is on.
  const bool held = pause_->isEnabled() && pause_->isChecked();
  stepOnce_->setEnabled(held);
  stepSecond_->setEnabled(held);
}

}  // namespace trajectoire

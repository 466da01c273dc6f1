/*
 * Clicks the focused button on a bare Return or Enter; other keys go to QPushButton.
 */
#include "main_window/command_button.h"

#include <QKeyEvent>

namespace trajectoire {

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAutoDefault(false);
  setDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
  const bool pressKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Keypad Enter carries KeypadModifier, which is masked off here; Ctrl or Shift with either key
  // falls through.
  if (pressKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace trajectoire

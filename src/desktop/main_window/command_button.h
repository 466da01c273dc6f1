#pragma once

#include <QPushButton>

namespace trajectoire {

// A push button that Return and Enter press when it has the focus, as the
// space bar does: no button of the window is a default button, so without
// this those keys would do nothing.
class CommandButton final : public QPushButton {
 public:
  CommandButton(const QString& caption, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace trajectoire

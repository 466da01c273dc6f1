#pragma once

#include <QPointer>
#include <QWidget>

namespace trajectoire {

// A thick ring around whichever control of `container` has the keyboard
// focus, drawn over the frame so that it reads from the back of a classroom
// and shows on controls whose style marks no focus, such as the scroll bar.
class FocusMark final : public QWidget {
 public:
  explicit FocusMark(QWidget* container);

  // The ring's width follows the frame's zoom.
  void SetZoom(double zoom);
  // Puts the ring around the focused control again, after the layout moved it.
  void Follow();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int Width() const;

  QPointer<QWidget> target_;
  double zoom_ = 1;
};

}  // namespace trajectoire

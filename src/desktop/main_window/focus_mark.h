#pragma once

#include <QPointer>
#include <QWidget>

namespace trajectoire {

class CaptionFrame;

// A thick ring around whichever control of `frame` has the keyboard focus,
// drawn over the frame so that it reads from the back of a classroom and
// shows on controls whose style marks no focus, such as the scroll bar. It
// leaves the frame's text uncovered: the caption's letters that reach down
// to the picture show through it.
class FocusMark final : public QWidget {
 public:
  explicit FocusMark(CaptionFrame* frame);

  // The ring's width follows the frame's zoom.
  void SetZoom(double zoom);
  // Puts the ring around the focused control again, after the layout moved it.
  void Follow();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int Width() const;

  CaptionFrame* frame_;
  QPointer<QWidget> target_;
  double zoom_ = 1;
};

}  // namespace trajectoire

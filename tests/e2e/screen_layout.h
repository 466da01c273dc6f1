#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "main_window/layout.h"

namespace trajectoire::e2e {

// Where a person finds the controls on a screen of a given size, worked out
// from the layout in twips: every control sits inside the frame at its
// twips / 15, times the frame's zoom, and the frame is centred across the
// screen and a third of the way down the height it leaves free.
class ScreenLayout {
 public:
  explicit ScreenLayout(QSize screen, double zoom = 1)
      : zoom_(zoom),
        frame_(PixelsFromTwips((screen.width() - Pixels(layout::kFrame.Width)) * double{kTwipsPerPixel} / 2),
               PixelsFromTwips((screen.height() - Pixels(layout::kFrame.Height)) * double{kTwipsPerPixel} / 3)) {}

  QRect Frame() const { return QRect(frame_, QSize(Pixels(layout::kFrame.Width), Pixels(layout::kFrame.Height))); }
  QRect OnScreen(TwipsBox box) const {
    return QRect(frame_.x() + Pixels(box.Left), frame_.y() + Pixels(box.Top), Pixels(box.Width), Pixels(box.Height));
  }
  QPoint CentreOf(TwipsBox box) const { return OnScreen(box).center(); }
  // What is drawn on: the picture box inside its sunken border.
  QRect DrawingArea() const {
    return OnScreen(layout::kPicture)
        .adjusted(layout::kPictureBorder, layout::kPictureBorder, -layout::kPictureBorder, -layout::kPictureBorder);
  }
  // Half the bar's height in from its left end lies on the left arrow
  // whatever the style makes of the arrow's width.
  QPoint SpeedLeftArrow() const {
    const QRect bar = OnScreen(layout::kSpeed);
    return QPoint(bar.left() + bar.height() / 2, bar.center().y());
  }
  // The part of the bar between its arrows, where only the thumb moves.
  QRect SpeedTrack() const {
    const QRect bar = OnScreen(layout::kSpeed);
    return bar.adjusted(bar.height(), 0, -bar.height(), 0);
  }

 private:
  int Pixels(double twips) const { return PixelsFromTwips(twips * zoom_); }

  double zoom_;
  QPoint frame_;
};

}  // namespace trajectoire::e2e

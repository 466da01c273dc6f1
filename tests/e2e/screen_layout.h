#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "main_window/layout.h"

namespace trajectoire::e2e {

// Where a person finds the controls on a screen of a given size, worked out
// from the layout in twips: the frame is centred across the screen and a
// third of the way down the height it leaves free, and every control sits
// inside the frame at its twips / 15.
class ScreenLayout {
 public:
  explicit ScreenLayout(QSize screen)
      : frame_(PixelsFromTwips((screen.width() * double{kTwipsPerPixel} - layout::kFrame.Width) / 2),
               PixelsFromTwips((screen.height() * double{kTwipsPerPixel} - layout::kFrame.Height) / 3)) {}

  QRect Frame() const {
    return QRect(frame_, QSize(PixelsFromTwips(layout::kFrame.Width), PixelsFromTwips(layout::kFrame.Height)));
  }
  QRect OnScreen(TwipsBox box) const {
    return QRect(frame_.x() + PixelsFromTwips(box.Left), frame_.y() + PixelsFromTwips(box.Top),
                 PixelsFromTwips(box.Width), PixelsFromTwips(box.Height));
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
  QPoint frame_;
};

}  // namespace trajectoire::e2e

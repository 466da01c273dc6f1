#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "twips.h"

namespace trajectoire::e2e {

// Where a person finds the controls on a screen of a given size, worked out
// from the layout in twips: the frame is centred across the screen and a
// third of the way down the height it leaves free, and every control sits
// inside the frame at its twips / 15.
class ScreenLayout {
 public:
  static constexpr float kFrameWidth = 11655;
  static constexpr float kFrameHeight = 8295;
  static constexpr TwipsBox kPicture{120, 240, 11415, 6525};
  static constexpr TwipsBox kRun{240, 7200, 1455, 495};
  static constexpr TwipsBox kStop{240, 7680, 1455, 495};
  static constexpr TwipsBox kSave{10080, 7200, 1455, 495};
  static constexpr TwipsBox kQuit{10080, 7680, 1455, 495};
  static constexpr TwipsBox kSpeed{2640, 7920, 5895, 255};
  static constexpr int kPictureBorder = 2;

  explicit ScreenLayout(QSize screen)
      : frame_(PixelsFromTwips((screen.width() * double{kTwipsPerPixel} - kFrameWidth) / 2),
               PixelsFromTwips((screen.height() * double{kTwipsPerPixel} - kFrameHeight) / 3)) {}

  QRect Frame() const { return QRect(frame_, QSize(PixelsFromTwips(kFrameWidth), PixelsFromTwips(kFrameHeight))); }
  QRect OnScreen(TwipsBox box) const {
    return QRect(frame_.x() + PixelsFromTwips(box.Left), frame_.y() + PixelsFromTwips(box.Top),
                 PixelsFromTwips(box.Width), PixelsFromTwips(box.Height));
  }
  QPoint CentreOf(TwipsBox box) const { return OnScreen(box).center(); }
  // What is drawn on: the picture box inside its sunken border.
  QRect DrawingArea() const {
    return OnScreen(kPicture).adjusted(kPictureBorder, kPictureBorder, -kPictureBorder, -kPictureBorder);
  }
  // Half the bar's height in from its left end lies on the left arrow
  // whatever the style makes of the arrow's width.
  QPoint SpeedLeftArrow() const {
    const QRect bar = OnScreen(kSpeed);
    return QPoint(bar.left() + bar.height() / 2, bar.center().y());
  }
  // The part of the bar between its arrows, where only the thumb moves.
  QRect SpeedTrack() const {
    const QRect bar = OnScreen(kSpeed);
    return bar.adjusted(bar.height(), 0, -bar.height(), 0);
  }

 private:
  QPoint frame_;
};

}  // namespace trajectoire::e2e

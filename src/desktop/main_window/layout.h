#pragma once

#include "experiment/experiment.h"
#include "main_window/twips.h"
#include "scene/scene_area.h"

namespace trajectoire::layout {

// Where the window's controls sit as designed, in twips, each relative to its
// container: the frame in the window, everything else in the frame.
inline constexpr TwipsBox kWindow{0, 0, 11880, 8490};  // the client area, before it takes the screen's size
inline constexpr TwipsBox kFrame{120, 120, 11655, 8295};
inline constexpr TwipsBox kPicture{120, 240, 11415, 6525};
inline constexpr TwipsBox kRun{240, 7200, 1455, 495};
inline constexpr TwipsBox kStop{240, 7680, 1455, 495};
inline constexpr TwipsBox kQuit{10080, 7680, 1455, 495};
inline constexpr TwipsBox kSave{10080, 7200, 1455, 495};
inline constexpr TwipsBox kSpeed{2640, 7920, 5895, 255};
inline constexpr TwipsBox kSpeedLabel{6240, 7560, 2235, 270};
inline constexpr TwipsBox kClock{5640, 6960, 90, 330};

// The picture box's sunken border, in pixels.
inline constexpr int kPictureBorder = 2;
static_assert(PixelsFromTwips(kPicture.Width) - 2 * kPictureBorder == kScenePixelWidth &&
                  PixelsFromTwips(kPicture.Height) - 2 * kPictureBorder == kScenePixelHeight,
              "the picture box holds the picture at its laid-out size inside its border");

// The slow-motion scroll bar, in time steps per simulated second.
inline constexpr int kSpeedMinimum = experiment::fewestStepsPerSecond;
inline constexpr int kSpeedMaximum = experiment::mostStepsPerSecond;
inline constexpr int kSpeedSmallChange = 10;
inline constexpr int kSpeedLargeChange = 50;
inline constexpr int kSpeedAtStart = experiment::stepsPerSecondAtStart;

}  // namespace trajectoire::layout

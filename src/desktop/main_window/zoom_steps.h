#pragma once

namespace trajectoire {

// How much the frame is magnified: 1 is the laid-out size.

// The largest zoom at which a frame of `frameWidth` x `frameHeight` fits a
// screen of `screenWidth` x `screenHeight`, all in pixels.
double ZoomToFit(double frameWidth, double frameHeight, double screenWidth, double screenHeight);
// The zoom a window starts at: the laid-out size where it fits, smaller
// where the screen is too small for it.
double StartZoom(double fitZoom);
// One step up, as browsers step it, but never past `largest`.
double ZoomIn(double zoom, double largest);
// One step down, as browsers step it.
double ZoomOut(double zoom);

}  // namespace trajectoire

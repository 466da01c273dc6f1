#pragma once

#include <gtest/gtest.h>

#include "picture_area.h"
#include "qt_drawing_surface.h"

namespace trajectoire::testing {

// The picture box's drawing area with the user coordinates the window gives it.
class SurfaceTest : public ::testing::Test {
 protected:
  SurfaceTest() : surface(kDrawingWidth, kDrawingHeight) { surface.Scale(kUpperLeft, kLowerRight); }

  Colour At(UserPoint point) const {
    const QPoint pixel = surface.ToPixel(point);
    return AtPixel(pixel.x(), pixel.y());
  }
  Colour AtPixel(int x, int y) const {
    const QRgb rgb = surface.image().pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
  }

  QtDrawingSurface surface;
};

}  // namespace trajectoire::testing

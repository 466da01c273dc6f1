#pragma once

#include <gtest/gtest.h>

#include "main_window/layout.h"
#include "qt_surface/qt_drawing_surface.h"
#include "scene/scene_area.h"

namespace trajectoire::testing {

// The picture box's drawing area with the user coordinates the window gives it.
class SurfaceTest : public ::testing::Test {
 protected:
  SurfaceTest() : surface(kScenePixelWidth, kScenePixelHeight) { surface.Scale(kSceneUpperLeft, kSceneLowerRight); }

  Colour At(UserPoint point) {
    const QPoint pixel = surface.ToPixel(point);
    return AtPixel(pixel.x(), pixel.y());
  }
  Colour AtPixel(int x, int y) {
    const QRgb rgb = surface.qImage().pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
  }

  QtDrawingSurface surface;
};

}  // namespace trajectoire::testing

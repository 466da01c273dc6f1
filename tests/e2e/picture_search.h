#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <ostream>
#include <string>
#include <vector>

#include "drawing_surface/picture.h"

// Readable failure messages for what the tests compare.
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);

namespace trajectoire {
void PrintTo(const Picture& picture, std::ostream* out);
}  // namespace trajectoire

namespace trajectoire::e2e {

Picture Crop(const Picture& picture, QRect area);
// Every place where `part` appears whole in `picture`.
std::vector<QPoint> FindAll(const Picture& picture, const Picture& part);
// The smallest rectangle that holds every pixel of `colour`.
QRect BoundsOf(const Picture& picture, Colour colour);
void SavePng(const Picture& picture, const std::string& path);

}  // namespace trajectoire::e2e

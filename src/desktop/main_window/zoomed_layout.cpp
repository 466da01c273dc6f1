/*
 * Each zoom rescales every placed control from its stored twips box and laid-out font size, so
 * repeated zooms never pile up rounding.
 */
#include "main_window/zoomed_layout.h"

#include <QFont>
#include <cmath>

namespace trajectoire {
namespace {

// 150 twips at zoom 1.5 is 225 / 15 = 15 pixels.
int Scaled(double twips, double zoom) { return static_cast<int>(std::lround(twips * zoom / kTwipsPerPixel)); }

}  // namespace

void ZoomedLayout::ScaleTo(double zoom) const {
  for (const Placed& item : placed_) {
    item.control->setGeometry(Scaled(item.box.Left, zoom), Scaled(item.box.Top, zoom), Scaled(item.box.Width, zoom),
                              Scaled(item.box.Height, zoom));
    if (item.points > 0) {
      QFont font = item.control->font();
      font.setPointSizeF(item.points * zoom);
      item.control->setFont(font);
    }
  }
}

}  // namespace trajectoire

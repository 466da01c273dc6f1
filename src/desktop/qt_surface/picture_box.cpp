#include "qt_surface/picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "qt_surface/qt_drawing_surface.h"
#include "raster/joined_rects.h"

namespace trajectoire {

PictureBox::PictureBox(QtDrawingSurface& surface, int borderPixels, QWidget* parent)
    : QFrame(parent), surface_(surface), borderPixels_(borderPixels) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(borderPixels);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PictureBox::SetZoom(double zoom) {
  if (!(zoom > 0 && zoom <= kMaxZoom)) return false;
  zoom_ = zoom;
  const int border = std::max(1, static_cast<int>(std::lround(borderPixels_ * zoom)));
  setLineWidth(border);
  const QSize unscaled = surface_.unscaledSize();
  resize(static_cast<int>(std::lround(unscaled.width() * zoom)) + 2 * border,
         static_cast<int>(std::lround(unscaled.height() * zoom)) + 2 * border);
  update();
  return true;
}

// Only the inside is repainted: the border stays as it was, as painting it
// at every time step would cost a good part of the step. The surface says
// where its pixels changed, figure by figure; those areas are repainted in
// few rectangles, as each costs a call of its own; what is repainted beyond
// them is painted again the same.
QRegion PictureBox::ShowImage() {
  QRegion changed;
  for (const PixelRect& rect : JoinNearbyRects(InBox(JoinNearbyRects(surface_.TakeChangedRects())))) {
    changed += ToQRect(rect);
  }
  if (!changed.isEmpty()) update(changed);
  return changed;
}

// The image's size in the box is its size in pixels over this ratio: at the
// crisp pixel scale, one of its pixels is one pixel of the screen.
double PictureBox::ImagePixelsPerBoxPixel() const { return surface_.pixelScale() / zoom_; }

// Rounded out to whole pixels of the box, rectangles that were apart may
// overlap: they are joined again.
std::vector<PixelRect> PictureBox::InBox(const std::vector<PixelRect>& imagePixels) const {
  const double ratio = ImagePixelsPerBoxPixel();
  const QPoint origin = contentsRect().topLeft();
  std::vector<PixelRect> inBox;
  inBox.reserve(imagePixels.size());
  for (const PixelRect& pixels : imagePixels) {
    const QRectF area(pixels.left / ratio, pixels.top / ratio, pixels.width / ratio, pixels.height / ratio);
    const QRect shown = area.toAlignedRect().translated(origin) & contentsRect();
    if (!shown.isEmpty()) inBox.push_back(ToPixelRect(shown));
  }
  return inBox;
}

QRectF PictureBox::PictureRect() {
  return QRectF(contentsRect().topLeft(), QSizeF(surface_.qImage().size()) / ImagePixelsPerBoxPixel());
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!contentsRect().contains(event->rect())) PaintBorder(painter);
  // One rectangle at a time: clipped to one, the painter copies the picture
  // row by row, where clipped to many it goes pixel by pixel.
  for (const QRect& part : event->region() & contentsRect()) {
    painter.setClipRect(part);
    PaintPicture(painter);
  }
}

// At a fractional ratio of device pixels to the box's, the border's lines
// fall on fractions of a device pixel and leave one unpainted between them
// and the picture: the box paints no background of its own, so it would
// show whatever was there before, black or the window's grey. It is white
// first, the picture's own background.
void PictureBox::PaintBorder(QPainter& painter) {
  painter.fillRect(rect(), Qt::white);
  drawFrame(&painter);
}

// A picture a fraction of a pixel smaller than the inside, as its size is
// rounded, leaves the rest white, the picture's background.
void PictureBox::PaintPicture(QPainter& painter) {
  const QRectF inside(contentsRect());
  const QRectF picture = PictureRect();
  painter.drawImage(picture, surface_.qImage());
  if (picture.right() < inside.right()) {
    painter.fillRect(QRectF(QPointF(picture.right(), inside.top()), inside.bottomRight()), Qt::white);
  }
  if (picture.bottom() < inside.bottom()) {
    painter.fillRect(QRectF(QPointF(inside.left(), picture.bottom()), inside.bottomRight()), Qt::white);
  }
}

}  // namespace trajectoire

/*
 * Paints the image it holds by reference at the inside's top left, leaving the sunken panel border
 * to QFrame.
 */
#include "qt_surface/picture_box.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace trajectoire {

PictureBox::PictureBox(const QImage& image, int borderPixels, QWidget* parent) : QFrame(parent), image_(image) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(borderPixels);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  // The border is repainted only when the damaged area reaches outside the inside.
  if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
  QPainter painter(this);
  painter.drawImage(contentsRect().topLeft(), image_);
}

}  // namespace trajectoire

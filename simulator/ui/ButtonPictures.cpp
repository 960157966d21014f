#include "simulator/ui/ButtonPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Degrees that turn a picture drawn pointing up to `direction`.
qreal TurnOf(PictureDirection direction) {
  switch (direction) {
    case PictureDirection::Up: return 0;
    case PictureDirection::Right: return 90;
    case PictureDirection::Down: return 180;
    case PictureDirection::Left: return 270;
  }
  return 0;
}

// A transparent square picture whose painter has its origin in the middle,
// turned to `direction`, in units of 1/20 of the side.
template <class Draw>
QPixmap Turned(PictureDirection direction, Draw draw) {
  QPixmap picture(StepPictureSize, StepPictureSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(StepPictureSize / 2.0, StepPictureSize / 2.0);
  painter.scale(StepPictureSize / 20.0, StepPictureSize / 20.0);
  painter.rotate(TurnOf(direction));
  draw(painter);
  return picture;
}

}  // namespace

QPixmap ArrowPicture(PictureDirection direction) {
  return Turned(direction, [](QPainter& p) {
    QPainterPath arrow;
    arrow.moveTo(0, -8);
    arrow.lineTo(7, 0);
    arrow.lineTo(2.5, 0);
    arrow.lineTo(2.5, 8);
    arrow.lineTo(-2.5, 8);
    arrow.lineTo(-2.5, 0);
    arrow.lineTo(-7, 0);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 96), 1));
    p.setBrush(QColor(0, 0, 200));
    p.drawPath(arrow);
  });
}

QPixmap HandPicture(PictureDirection direction) {
  return Turned(direction, [](QPainter& p) {
    // A fist at the bottom with the forefinger stretched out upwards.
    QPainterPath hand;
    hand.addRoundedRect(QRectF(-1.6, -9, 3.2, 10), 1.6, 1.6);  // forefinger
    hand.addRoundedRect(QRectF(-5.5, 0, 11, 8.5), 2.5, 2.5);   // fist
    p.setPen(QPen(QColor(110, 60, 20), 0.9));
    p.setBrush(QColor(255, 214, 160));
    p.drawPath(hand.simplified());
    // The folded fingers and the cuff.
    for (qreal x : {-1.8, 1.0, 3.6}) p.drawLine(QPointF(x, 1), QPointF(x, 4.5));
    p.setBrush(QColor(90, 90, 200));
    p.drawRect(QRectF(-5, 8.5, 10, 2));
  });
}

QPixmap LeafPicture() {
  QPixmap picture(64, 64);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath blade;
  blade.moveTo(32, 58);
  blade.cubicTo(6, 44, 8, 18, 32, 5);
  blade.cubicTo(56, 18, 58, 44, 32, 58);
  p.setPen(QPen(QColor(20, 90, 20), 1.5));
  p.setBrush(QColor(70, 170, 60));
  p.drawPath(blade);
  p.setPen(QPen(QColor(190, 230, 150), 1.5));
  p.drawLine(QPointF(32, 62), QPointF(32, 9));
  for (int i = 0; i < 5; ++i) {
    const qreal y = 50 - 8.5 * i;
    const qreal reach = 14 - 1.6 * i;
    p.drawLine(QPointF(32, y), QPointF(32 - reach, y - 7));
    p.drawLine(QPointF(32, y), QPointF(32 + reach, y - 7));
  }
  return picture;
}

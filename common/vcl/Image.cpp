/*
 * Keeps a copy of the picture and the stretch flag, and each setter only schedules a repaint.
 * paintEvent draws nothing without a picture; otherwise it scales the picture into the whole
 * widget, or draws it unscaled from the origin.
 */
#include "common/vcl/Image.h"

#include <QPainter>

#include "common/vcl/Naming.h"

namespace vcl {

Image::Image(QWidget* parent, std::string_view name) : QWidget(parent) { SetName(this, name); }

void Image::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void Image::ClearPicture() {
  picture_ = QImage();
  update();
}

void Image::SetStretch(bool stretch) {
  stretch_ = stretch;
  update();
}

void Image::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  if (stretch_) {
    painter.drawImage(rect(), picture_);
  } else {
    painter.drawImage(0, 0, picture_);
  }
}

}  // namespace vcl

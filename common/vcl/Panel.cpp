#include "common/vcl/Panel.h"

#include <QPainter>

#include "common/vcl/Naming.h"
#include "common/vcl/Strings.h"

namespace vcl {

Panel::Panel(QWidget* parent, std::string_view name, std::string_view caption)
    : QFrame(parent), caption_(caption) {
  SetName(this, name);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void Panel::SetCaption(std::string_view caption) {
  caption_ = caption;
  update();
}

void Panel::SetColor(const RGBColor& color) {
  color_ = color;
  colored_ = true;
  update();
}

// The caption is painted, not a child label, so the whole face stays the
// panel's own area for mouse events.
void Panel::paintEvent(QPaintEvent* e) {
  {
    QPainter painter(this);
    if (colored_) painter.fillRect(contentsRect(), ToQColor(color_));
    if (!caption_.empty()) painter.drawText(contentsRect(), Qt::AlignCenter, ToQt(caption_));
  }
  QFrame::paintEvent(e);
}

}  // namespace vcl

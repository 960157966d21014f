/*
 * Makes the inherited progress bar show its percentage as centred text, and colours its fill
 * through the palette's Highlight role.
 */
#include "common/vcl/Gauge.h"

#include <QPalette>

#include "common/vcl/Strings.h"

namespace vcl {

Gauge::Gauge(QWidget* parent, std::string_view name) : ProgressBar(parent, name) {
  setTextVisible(true);
  setFormat("%p%");
  setAlignment(Qt::AlignCenter);
}

void Gauge::SetForeColor(const RGBColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Highlight, ToQColor(color));
  setPalette(p);
}

}  // namespace vcl

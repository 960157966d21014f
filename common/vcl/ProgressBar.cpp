#include "common/vcl/ProgressBar.h"

#include <algorithm>

#include "common/vcl/Naming.h"

namespace vcl {

ProgressBar::ProgressBar(QWidget* parent, std::string_view name) : QProgressBar(parent) {
  SetName(this, name);
  setRange(0, 100);
  setValue(0);
  setTextVisible(false);
}

void ProgressBar::SetRange(int min, int max) {
  if (max < min) return;
  const int position = value();
  setRange(min, max);
  setValue(std::clamp(position, min, max));
}

// Qt ignores a value outside the range; the platform shows the nearest end.
void ProgressBar::SetPosition(int position) { setValue(std::clamp(position, minimum(), maximum())); }

}  // namespace vcl

/*
 * Every range or position change made by code goes through ChangeByCode. It mutes the valueChanged
 * handler and raises OnChange once, only if the position moved. User moves raise through the
 * handler. Keys go through PlatformSliderAction before Qt sees them.
 */
#include "common/vcl/ScrollBar.h"

#include "common/vcl/SliderKeys.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>

#include "common/vcl/Naming.h"

namespace vcl {

ScrollBar::ScrollBar(QWidget* parent, std::string_view name, Qt::Orientation orientation)
    : QScrollBar(orientation, parent) {
  SetName(this, name);
  setRange(0, 100);
  setSingleStep(1);
  setPageStep(8);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractSlider::valueChanged, this, [this](int) {
    if (!byCode_) OnChange.RaiseFromUser();
  });
}

void ScrollBar::SetRange(int min, int max) {
  // The current position is kept but clamped into the new range.
  if (max >= min) ChangeByCode(min, max, value());
}

void ScrollBar::SetPosition(int position) { ChangeByCode(minimum(), maximum(), position); }

void ScrollBar::ChangeByCode(int min, int max, int position) {
  const int before = value();
  {
    QScopedValueRollback<bool> scope(byCode_, true);
    setRange(min, max);
    // Example: with range 0..100, position 150 becomes 100.
    setValue(std::clamp(position, min, max));
  }
  if (value() != before) OnChange.RaiseFromCode();
}

void ScrollBar::keyPressEvent(QKeyEvent* e) {
  if (const auto action = PlatformSliderAction(e->key())) {
    triggerAction(*action);
    e->accept();
    return;
  }
  QScrollBar::keyPressEvent(e);
}

}  // namespace vcl

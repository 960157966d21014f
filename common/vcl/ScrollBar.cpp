#include "common/vcl/ScrollBar.h"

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
  if (max >= min) ChangeByCode(min, max, value());
}

void ScrollBar::SetPosition(int position) { ChangeByCode(minimum(), maximum(), position); }

void ScrollBar::ChangeByCode(int min, int max, int position) {
  const int before = value();
  {
    QScopedValueRollback<bool> scope(byCode_, true);
    setRange(min, max);
    setValue(std::clamp(position, min, max));
  }
  if (value() != before) OnChange.RaiseFromCode();
}

// The platform's keys: left and up step down, right and down step up (Qt's
// scroll bars step the other way).
void ScrollBar::keyPressEvent(QKeyEvent* e) {
  SliderAction action = SliderNoAction;
  switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      action = SliderSingleStepSub;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      action = SliderSingleStepAdd;
      break;
    case Qt::Key_PageUp:
      action = SliderPageStepSub;
      break;
    case Qt::Key_PageDown:
      action = SliderPageStepAdd;
      break;
    case Qt::Key_Home:
      action = SliderToMinimum;
      break;
    case Qt::Key_End:
      action = SliderToMaximum;
      break;
    default:
      QScrollBar::keyPressEvent(e);
      return;
  }
  triggerAction(action);
  e->accept();
}

}  // namespace vcl

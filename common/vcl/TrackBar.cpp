#include "common/vcl/TrackBar.h"

#include "common/vcl/SliderKeys.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>

#include "common/vcl/Naming.h"

namespace vcl {

TrackBar::TrackBar(QWidget* parent, std::string_view name, Qt::Orientation orientation)
    : QSlider(orientation, parent) {
  SetName(this, name);
  setRange(0, 10);
  setSingleStep(1);
  setPageStep(2);
  setTickInterval(1);
  setTickPosition(QSlider::TicksBelow);
  setFocusPolicy(Qt::StrongFocus);
  // A vertical bar has its minimum at the top.
  if (orientation == Qt::Vertical) setInvertedAppearance(true);
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int) {
    if (!byCode_) userStep_ = true;
  });
  connect(this, &QAbstractSlider::sliderReleased, this, [this] {
    if (!byCode_) userStep_ = true;
  });
  // Keys, mouse and wheel move the bar inside event(); any other move that
  // is not ours came through the accessibility interface.
  connect(this, &QAbstractSlider::valueChanged, this, [this](int) {
    if (!byCode_ && eventDepth_ == 0) OnChange.RaiseFromUser();
  });
}

void TrackBar::SetMin(int min) {
  if (min <= maximum()) ChangeByCode(min, maximum(), value());
}

void TrackBar::SetMax(int max) {
  if (max >= minimum()) ChangeByCode(minimum(), max, value());
}

void TrackBar::SetRange(int min, int max) {
  if (max >= min) ChangeByCode(min, max, value());
}

void TrackBar::SetPosition(int position) { ChangeByCode(minimum(), maximum(), position); }

void TrackBar::ChangeByCode(int min, int max, int position) {
  const int before = value();
  {
    QScopedValueRollback<bool> scope(byCode_, true);
    setRange(min, max);
    setValue(std::clamp(position, min, max));
  }
  if (value() != before) OnChange.RaiseFromCode();
}

// The actions of one input event are collected and raised once, after Qt has
// applied them, so the handler reads the new position.
bool TrackBar::event(QEvent* e) {
  const bool outer = userStep_;
  userStep_ = false;
  bool result = false;
  {
    QScopedValueRollback<int> depth(eventDepth_, eventDepth_ + 1);
    result = QSlider::event(e);
  }
  const bool stepped = userStep_;
  userStep_ = outer;
  if (stepped) OnChange.RaiseFromUser();
  return result;
}

void TrackBar::keyPressEvent(QKeyEvent* e) {
  if (const auto action = PlatformSliderAction(e->key())) {
    triggerAction(*action);
    e->accept();
    return;
  }
  QSlider::keyPressEvent(e);
}

}  // namespace vcl

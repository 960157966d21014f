#pragma once
// Mouse events of any control, as the platform gives them: OnMouseDown,
// OnMouseMove (also without a button held), OnMouseUp, OnClick (left button
// pressed and released on the control) and OnDblClick. Events are raised
// over the control's bare area, not over a child control on it, and while
// a press that began on the bare area is held. For a scroll box that area
// is the page it scrolls (give it its page first), for an editor its text
// area.
#include <QObject>

#include "common/vcl/Event.h"

class QMouseEvent;
class QWidget;

namespace vcl {

enum class MouseButton { Left, Right, Middle };

// Buttons held and keys down during the event.
struct ShiftState {
  bool Shift = false, Ctrl = false, Alt = false;
  bool Left = false, Right = false, Middle = false;
  bool Double = false;
};

class MouseEvents : public QObject {
  Q_OBJECT

 public:
  Event<MouseButton, ShiftState, int, int> OnMouseDown;  // button, shift, x, y
  Event<ShiftState, int, int> OnMouseMove;
  Event<MouseButton, ShiftState, int, int> OnMouseUp;
  Event<> OnClick;
  Event<> OnDblClick;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend MouseEvents* Mouse(QWidget* control);
  explicit MouseEvents(QWidget* control);

  QWidget* control_;
  QWidget* surface_;  // where the events arrive: the control or its viewport
  bool leftDown_ = false;
  bool pressed_ = false;  // a press that began on the bare area is held
};

// The mouse events of the control, made on first use (mouse tracking on).
MouseEvents* Mouse(QWidget* control);

}  // namespace vcl

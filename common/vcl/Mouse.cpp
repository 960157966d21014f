#include "common/vcl/Mouse.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollArea>
#include <QWidget>

namespace vcl {

namespace {

ShiftState StateOf(const QMouseEvent& e) {
  ShiftState s;
  const Qt::KeyboardModifiers m = e.modifiers();
  const Qt::MouseButtons b = e.buttons();
  s.Shift = m & Qt::ShiftModifier;
  s.Ctrl = m & Qt::ControlModifier;
  s.Alt = m & Qt::AltModifier;
  s.Left = b & Qt::LeftButton;
  s.Right = b & Qt::RightButton;
  s.Middle = b & Qt::MiddleButton;
  s.Double = e.type() == QEvent::MouseButtonDblClick;
  return s;
}

MouseButton ButtonOf(const QMouseEvent& e) {
  switch (e.button()) {
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::Left;
  }
}

}  // namespace

MouseEvents::MouseEvents(QWidget* control) : QObject(control), control_(control) {
  setObjectName("vclMouse");
  // A scroll box's own area is the page it scrolls; an editor's its text area.
  if (auto* box = qobject_cast<QScrollArea*>(control); box != nullptr && box->widget() != nullptr) {
    surface_ = box->widget();
  } else if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
    surface_ = area->viewport();
  } else {
    surface_ = control;
  }
  surface_->setMouseTracking(true);
  surface_->installEventFilter(this);
}

MouseEvents* Mouse(QWidget* control) {
  if (auto* existing = control->findChild<MouseEvents*>("vclMouse", Qt::FindDirectChildrenOnly))
    return existing;
  return new MouseEvents(control);
}

bool MouseEvents::eventFilter(QObject* watched, QEvent* event) {
  if (watched != surface_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      break;
    default:
      return false;
  }
  auto* e = static_cast<QMouseEvent*>(event);
  const QPoint pos = e->position().toPoint();
  // Qt passes an event that a child control did not take on to its parents;
  // those are the child's, not this control's. An event is ours when it
  // happens over the bare area, or while a press that began there is held.
  const bool overBareArea = surface_->childAt(pos) == nullptr;
  const ShiftState shift = StateOf(*e);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (e->buttons() == e->button()) pressed_ = false;  // a fresh press: forget a lost release
      if (!overBareArea && !pressed_) return false;
      if (e->button() == Qt::LeftButton) leftDown_ = true;
      pressed_ = true;
      OnMouseDown.RaiseFromUser(ButtonOf(*e), shift, pos.x(), pos.y());
      break;
    case QEvent::MouseMove:
      if (!(pressed_ || (overBareArea && e->buttons() == Qt::NoButton))) return false;
      OnMouseMove.RaiseFromUser(shift, pos.x(), pos.y());
      break;
    case QEvent::MouseButtonRelease: {
      if (!pressed_) return false;
      const bool click = e->button() == Qt::LeftButton && leftDown_ && surface_->rect().contains(pos);
      if (e->button() == Qt::LeftButton) leftDown_ = false;
      if (e->buttons() == Qt::NoButton) pressed_ = false;
      if (click) OnClick.RaiseFromUser();
      OnMouseUp.RaiseFromUser(ButtonOf(*e), shift, pos.x(), pos.y());
      break;
    }
    case QEvent::MouseButtonDblClick:
      if (!overBareArea) return false;
      pressed_ = true;
      OnDblClick.RaiseFromUser();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace vcl

#include "common/vcl/Mouse.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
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
  auto* area = qobject_cast<QAbstractScrollArea*>(control);
  surface_ = area != nullptr ? area->viewport() : control;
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
  // Events that a child control passed on are not the bare area's.
  if (surface_ == control_ && surface_->childAt(pos) != nullptr) return false;
  const ShiftState shift = StateOf(*e);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (e->button() == Qt::LeftButton) leftDown_ = true;
      OnMouseDown.RaiseFromUser(ButtonOf(*e), shift, pos.x(), pos.y());
      break;
    case QEvent::MouseMove:
      OnMouseMove.RaiseFromUser(shift, pos.x(), pos.y());
      break;
    case QEvent::MouseButtonRelease: {
      const bool click = e->button() == Qt::LeftButton && leftDown_ && surface_->rect().contains(pos);
      if (e->button() == Qt::LeftButton) leftDown_ = false;
      if (click) OnClick.RaiseFromUser();
      OnMouseUp.RaiseFromUser(ButtonOf(*e), shift, pos.x(), pos.y());
      break;
    }
    case QEvent::MouseButtonDblClick:
      OnDblClick.RaiseFromUser();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace vcl

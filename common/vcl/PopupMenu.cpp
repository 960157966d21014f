/*
 * MenuItem turns each triggered action into its OnClick under the guard. PopupMenu installs itself
 * as an event filter on each attached control, and also on a scroll area's viewport. A
 * right-button release, a keyboard context-menu request or Shift+F10 each queue a popup at a
 * global position. Every ContextMenu event that reaches the filter is accepted and consumed, so
 * Qt's own menu is not opened.
 */
#include "common/vcl/PopupMenu.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "common/vcl/Naming.h"
#include "common/vcl/Strings.h"

namespace vcl {

MenuItem::MenuItem(QObject* parent, std::string_view name, std::string_view caption)
    : QAction(ToQt(caption), parent) {
  SetName(this, name);
  connect(this, &QAction::triggered, this, [this] { OnClick.RaiseFromUser(); });
}

std::string MenuItem::Caption() const { return FromQt(text()); }

void MenuItem::SetCaption(std::string_view caption) { setText(ToQt(caption)); }

PopupMenu::PopupMenu(QWidget* parent, std::string_view name) : QMenu(parent) { SetName(this, name); }

MenuItem* PopupMenu::AddItem(std::string_view name, std::string_view caption) {
  auto* item = new MenuItem(this, name, caption);
  addAction(item);
  return item;
}

void PopupMenu::AttachTo(QWidget* control) {
  // DefaultContextMenu makes Qt send a ContextMenu event to the control, which the filter then
  // intercepts.
  control->setContextMenuPolicy(Qt::DefaultContextMenu);
  control->installEventFilter(this);
  // Scroll areas get their mouse events in their viewport.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) area->viewport()->installEventFilter(this);
}

bool PopupMenu::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return false;
  switch (event->type()) {
    case QEvent::ContextMenu: {
      auto* e = static_cast<QContextMenuEvent*>(event);
      // The window system asks on the press; the menu waits for the release.
      if (e->reason() != QContextMenuEvent::Mouse) PopupLater(e->globalPos());
      e->accept();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* e = static_cast<QMouseEvent*>(event);
      // Only a release inside the widget's own rect opens the menu. Returning false still lets the
      // control handle the release itself.
      if (e->button() == Qt::RightButton && widget->rect().contains(e->position().toPoint()))
        PopupLater(e->globalPosition().toPoint());
      return false;
    }
    case QEvent::KeyPress: {
      auto* e = static_cast<QKeyEvent*>(event);
      if (e->key() != Qt::Key_F10 || e->modifiers() != Qt::ShiftModifier) return false;
      // Places the menu at the text cursor when the widget reports a valid cursor rectangle,
      // otherwise at the widget's top-left corner.
      const QRect cursor = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
      PopupLater(widget->mapToGlobal(cursor.isValid() ? cursor.center() : QPoint(0, 0)));
      e->accept();
      return true;
    }
    default:
      return false;
  }
}

// After the event that asked for it has reached every handler.
void PopupMenu::PopupLater(QPoint global) {
  // Queued with the menu as context object, so the call is dropped if the menu is destroyed before
  // it runs.
  QMetaObject::invokeMethod(this, [this, global] { popup(global); }, Qt::QueuedConnection);
}

}  // namespace vcl

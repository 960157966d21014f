#pragma once
// A pop-up menu of our own, shown on a control's context-menu request in
// place of any menu Qt would show; each item raises its OnClick.
#include <QAction>
#include <QMenu>

#include <string>
#include <string_view>

#include "common/vcl/Event.h"

namespace vcl {

class MenuItem : public QAction {
  Q_OBJECT

 public:
  MenuItem(QObject* parent, std::string_view name, std::string_view caption);

  std::string Caption() const;
  void SetCaption(std::string_view caption);

  Event<> OnClick;
};

class PopupMenu : public QMenu {
  Q_OBJECT

 public:
  PopupMenu(QWidget* parent, std::string_view name);

  MenuItem* AddItem(std::string_view name, std::string_view caption);
  // The control's context menu becomes this one, as the platform opens it:
  // when the right button is released over the control (or a child that
  // leaves the mouse to it), once the control's own mouse events have run;
  // and by the keyboard's menu key or Shift+F10 while the control (or such
  // a child) has the focus. Qt's own menu for the control is never shown.
  void AttachTo(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PopupLater(QPoint global);
};

}  // namespace vcl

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
  // The control's context menu becomes this one.
  void AttachTo(QWidget* control);
};

}  // namespace vcl

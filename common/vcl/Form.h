#pragma once
// A top-level window. OnShow runs each time it goes from hidden to shown,
// OnActivate each time it becomes the active window, OnResize after each
// size change; all under the guard, so an error there ends that handler
// only and the window is still shown. Create handlers run in the window's
// constructor through Guard::Run.
#include <QWidget>

#include <string_view>

#include "common/vcl/Event.h"

namespace vcl {

class Form : public QWidget {
  Q_OBJECT

 public:
  Form(QWidget* parent, std::string_view name, Qt::WindowFlags flags = {});

  Event<> OnShow;
  Event<> OnActivate;
  Event<> OnResize;

 protected:
  bool event(QEvent* e) override;
};

}  // namespace vcl

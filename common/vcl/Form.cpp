#include "common/vcl/Form.h"

#include <QEvent>

#include "common/vcl/Naming.h"

namespace vcl {

Form::Form(QWidget* parent, std::string_view name, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::Window) {
  SetName(this, name);
}

bool Form::event(QEvent* e) {
  const bool result = QWidget::event(e);
  switch (e->type()) {
    case QEvent::Show:
      // Not for a minimised window coming back: only hidden to shown.
      if (!e->spontaneous()) OnShow.RaiseFromUser();
      break;
    case QEvent::WindowActivate:
      OnActivate.RaiseFromUser();
      break;
    case QEvent::Resize:
      OnResize.RaiseFromUser();
      break;
    default:
      break;
  }
  return result;
}

}  // namespace vcl

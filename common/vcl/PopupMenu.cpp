#include "common/vcl/PopupMenu.h"

#include <QAbstractScrollArea>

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
  control->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(control, &QWidget::customContextMenuRequested, this, [this, control](const QPoint& pos) {
    // Scroll areas give the position in their viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(control);
    QWidget* origin = area != nullptr ? area->viewport() : control;
    popup(origin->mapToGlobal(pos));
  });
}

}  // namespace vcl

/*
 * A tab widget whose OnChange fires only for tab switches made by the user. Each method that
 * changes the current tab by code sets byCode_ for its duration, and the currentChanged handler
 * raises nothing while it is set.
 */
#include "common/vcl/PageControl.h"

#include <QScopedValueRollback>

#include "common/vcl/Naming.h"
#include "common/vcl/Strings.h"

namespace vcl {

PageControl::PageControl(QWidget* parent, std::string_view name) : QTabWidget(parent) {
  SetName(this, name);
  connect(this, &QTabWidget::currentChanged, this, [this](int) {
    if (!byCode_) OnChange.RaiseFromUser();
  });
}

QWidget* PageControl::AddPage(std::string_view sheetName, std::string_view caption) {
  // Adding the first tab makes it current and emits currentChanged; this flag keeps that from
  // reaching OnChange.
  QScopedValueRollback<bool> scope(byCode_, true);
  auto* page = new QWidget;
  SetName(page, sheetName);
  addTab(page, ToQt(caption));
  return page;
}

void PageControl::SetTabIndex(int index) {
  QScopedValueRollback<bool> scope(byCode_, true);
  setCurrentIndex(index);
}

}  // namespace vcl

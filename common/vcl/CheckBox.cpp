/*
 * Check box raising OnClick once per change: a user toggle raises it from the toggled signal,
 * while SetChecked suppresses that through byCode_ and raises it from code afterwards.
 */
#include "common/vcl/CheckBox.h"

#include <QScopedValueRollback>

#include "common/vcl/Naming.h"
#include "common/vcl/Strings.h"

namespace vcl {

CheckBox::CheckBox(QWidget* parent, std::string_view name, std::string_view caption)
    : QCheckBox(ToQt(caption), parent) {
  SetName(this, name);
  connect(this, &QAbstractButton::toggled, this, [this](bool) {
    if (!byCode_) OnClick.RaiseFromUser();
  });
}

void CheckBox::SetChecked(bool checked) {
  if (checked == isChecked()) return;
  {
    QScopedValueRollback<bool> scope(byCode_, true);
    setChecked(checked);
  }
  OnClick.RaiseFromCode();
}

}  // namespace vcl

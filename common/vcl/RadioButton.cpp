#include "common/vcl/RadioButton.h"

#include <QScopedValueRollback>

#include "common/vcl/Naming.h"
#include "common/vcl/Strings.h"

namespace vcl {

RadioButton::RadioButton(QWidget* parent, std::string_view name, std::string_view caption)
    : QRadioButton(ToQt(caption), parent) {
  SetName(this, name);
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    if (on && !byCode_) OnClick.RaiseFromUser();
  });
}

void RadioButton::SetChecked(bool checked) {
  const bool before = isChecked();
  {
    QScopedValueRollback<bool> scope(byCode_, true);
    if (!checked && before) {
      // Qt keeps one button of an exclusive set selected; the platform lets
      // code clear it.
      setAutoExclusive(false);
      setChecked(false);
      setAutoExclusive(true);
    } else {
      setChecked(checked);
    }
  }
  if (checked && !before) OnClick.RaiseFromCode();
}

}  // namespace vcl

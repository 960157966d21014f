#pragma once
// A check box: OnClick runs whenever it is ticked or cleared, by the user or
// by code; setting the state it already has raises nothing.
#include <QCheckBox>

#include <string_view>

#include "common/vcl/Event.h"

namespace vcl {

class CheckBox : public QCheckBox {
  Q_OBJECT

 public:
  CheckBox(QWidget* parent, std::string_view name, std::string_view caption);

  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked);

  Event<> OnClick;

 private:
  bool byCode_ = false;
};

}  // namespace vcl

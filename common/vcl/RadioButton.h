#pragma once
// A radio button: OnClick runs only when it becomes selected, by a click, a
// key or code, which deselects the other radio buttons of its parent.
// Selecting the one already selected raises nothing.
#include <QRadioButton>

#include <string_view>

#include "common/vcl/Event.h"

namespace vcl {

class RadioButton : public QRadioButton {
  Q_OBJECT

 public:
  RadioButton(QWidget* parent, std::string_view name, std::string_view caption);

  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked);

  Event<> OnClick;

 private:
  bool byCode_ = false;
};

}  // namespace vcl

#include "common/vcl/RadioGroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "common/vcl/Naming.h"
#include "common/vcl/Strings.h"

namespace vcl {

RadioGroup::RadioGroup(QWidget* parent, std::string_view name, std::string_view caption,
                       const std::vector<std::string>& items)
    : QGroupBox(ToQt(caption), parent) {
  SetName(this, name);
  auto* layout = new QVBoxLayout(this);
  for (const std::string& item : items) {
    auto* button = new QRadioButton(ToQt(item), this);
    layout->addWidget(button);
    buttons_.push_back(button);
  }
}

int RadioGroup::ItemIndex() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

void RadioGroup::SetItemIndex(int index) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    QRadioButton* b = buttons_[i];
    const bool on = static_cast<int>(i) == index;
    if (b->isChecked() == on) continue;
    b->setAutoExclusive(false);
    b->setChecked(on);
    b->setAutoExclusive(true);
  }
}

}  // namespace vcl

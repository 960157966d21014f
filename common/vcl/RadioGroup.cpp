/*
 * Builds one radio button per caption and places them in a grid, column by column. The selected
 * index is found by scanning for the checked button. Setting the index checks and clears each
 * button itself, so the group can also end with no button selected.
 */
#include "common/vcl/RadioGroup.h"

#include <QRadioButton>
#include <QGridLayout>

#include <algorithm>

#include "common/vcl/Naming.h"
#include "common/vcl/Strings.h"

namespace vcl {

RadioGroup::RadioGroup(QWidget* parent, std::string_view name, std::string_view caption,
                       const std::vector<std::string>& items)
    : QGroupBox(ToQt(caption), parent) {
  SetName(this, name);
  // Rows stand close, as in the platform's radio group: two rows of captions
  // fit a frame a little over three text lines high.
  auto* grid = new QGridLayout(this);
  // Only the top and bottom margins are zeroed; the sides keep the style's margins.
  const QMargins margins = grid->contentsMargins();
  grid->setContentsMargins(margins.left(), 0, margins.right(), 0);
  grid->setVerticalSpacing(0);
  for (const std::string& item : items) buttons_.push_back(new QRadioButton(ToQt(item), this));
  SetColumns(1);
}

void RadioGroup::SetColumns(int columns) {
  auto* grid = static_cast<QGridLayout*>(layout());
  // Each button is taken out of the grid and placed again, so every call lays out the whole group
  // afresh.
  for (QRadioButton* b : buttons_) grid->removeWidget(b);
  const int count = static_cast<int>(buttons_.size());
  // Rows are count divided by columns, rounded up, and never below 1. Example: 5 items in 2
  // columns give (5+1)/2 = 3 rows, so items 0 to 2 fill column 0 and items 3 and 4 fill column 1.
  const int rows = std::max(1, (count + std::max(columns, 1) - 1) / std::max(columns, 1));
  for (int i = 0; i < count; ++i) grid->addWidget(buttons_[static_cast<std::size_t>(i)], i % rows, i / rows);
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
    // Qt will not uncheck a button of an exclusive set, so exclusivity is off while the button
    // changes. The loop clears the other buttons itself.
    b->setAutoExclusive(false);
    b->setChecked(on);
    b->setAutoExclusive(true);
  }
}

}  // namespace vcl

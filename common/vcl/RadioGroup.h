#pragma once
// A framed group of radio buttons made from a list of captions; ItemIndex is
// the selected one (-1 for none). With several columns the items fill the
// first column from the top, then the next.
#include <QGroupBox>

#include <string>
#include <string_view>
#include <vector>

class QRadioButton;

namespace vcl {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(QWidget* parent, std::string_view name, std::string_view caption,
             const std::vector<std::string>& items);

  int ItemIndex() const;
  void SetItemIndex(int index);  // -1 or an index out of range selects none
  int Count() const { return static_cast<int>(buttons_.size()); }
  void SetColumns(int columns);  // below 1 counts as 1
  QRadioButton* Button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<QRadioButton*> buttons_;
};

}  // namespace vcl

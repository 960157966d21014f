#pragma once
// A drop-down list. In the DropDown style its text can be typed, and typing
// counts as "no item selected" (ItemIndex -1) until an item is chosen again.
// OnChange runs when the user chooses an item (a click in the open list, or
// its arrows and Enter; Up/Down or the wheel on the closed box) or types; the
// end of typing (Enter, leaving the box) chooses nothing, even when the text
// names an item.
// Changes by code (items, index, text) raise nothing; a text set by code
// shows from its first character.
#include <QComboBox>

#include <string>
#include <string_view>

#include "common/vcl/Event.h"

namespace vcl {

enum class ComboStyle { DropDown, DropDownList };

class ComboBox : public QComboBox {
  Q_OBJECT

 public:
  ComboBox(QWidget* parent, std::string_view name, ComboStyle style = ComboStyle::DropDown);

  void Clear();
  void Add(std::string_view item);
  int Count() const { return count(); }
  std::string Item(int index) const;

  int ItemIndex() const;
  void SetItemIndex(int index);  // out of range selects none

  // The text shown. In the DropDownList style a text that is no item selects
  // none and is shown greyed until a choice; Text() is then "".
  std::string Text() const;
  void SetText(std::string_view text);

  Event<> OnChange;

 private:
  bool typed_ = false;
  bool byCode_ = false;
};

}  // namespace vcl

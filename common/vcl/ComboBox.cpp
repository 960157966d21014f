#include "common/vcl/ComboBox.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include "common/vcl/Naming.h"
#include "common/vcl/ProgramText.h"
#include "common/vcl/Strings.h"

namespace vcl {

ComboBox::ComboBox(QWidget* parent, std::string_view name, ComboStyle style) : QComboBox(parent) {
  SetName(this, name);
  if (style == ComboStyle::DropDown) {
    setEditable(true);
    // Qt chooses the item that the typed text names when editing ends (Enter,
    // or the focus leaving the box); on the platform only the list chooses.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    setInsertPolicy(QComboBox::NoInsert);  // Enter never adds the typed text as an item
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
      if (byCode_) return;
      typed_ = true;
      OnChange.RaiseFromUser();
    });
  }
  connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) {
    if (byCode_) return;
    typed_ = false;
    OnChange.RaiseFromUser();
  });
}

void ComboBox::Clear() {
  QScopedValueRollback<bool> scope(byCode_, true);
  const QString shown = isEditable() ? currentText() : QString();
  clear();
  if (isEditable()) SetProgramText(lineEdit(), shown);  // the platform keeps the text of the box
  typed_ = false;
}

void ComboBox::Add(std::string_view item) {
  QScopedValueRollback<bool> scope(byCode_, true);
  const QString shown = currentText();
  const bool none = ItemIndex() < 0;
  addItem(ToQt(item));
  // Qt selects the first item added to an empty list; the platform does not.
  if (none) {
    setCurrentIndex(-1);
    if (isEditable()) SetProgramText(lineEdit(), shown);
  }
}

std::string ComboBox::Item(int index) const { return FromQt(itemText(index)); }

int ComboBox::ItemIndex() const { return typed_ ? -1 : currentIndex(); }

void ComboBox::SetItemIndex(int index) {
  QScopedValueRollback<bool> scope(byCode_, true);
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
  typed_ = false;
}

std::string ComboBox::Text() const { return FromQt(currentText()); }

void ComboBox::SetText(std::string_view text) {
  QScopedValueRollback<bool> scope(byCode_, true);
  const QString value = ToQt(text);
  const int match = findText(value, Qt::MatchExactly);
  if (isEditable()) {
    setCurrentIndex(match);
    SetProgramText(lineEdit(), value);
    typed_ = false;
  } else {
    setCurrentIndex(match);
    setPlaceholderText(match < 0 ? value : QString());
  }
}

}  // namespace vcl

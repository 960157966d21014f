// The leaf library on the view's menu and in the "Edit Leaf" list.
#include <QScopedValueRollback>

#include <functional>
#include <string>
#include <utility>

#include "leafeditor/model/LeafLibraryCommands.h"
#include "leafeditor/ui/TForm1.h"

namespace {

// Shows the library and the list as the command left them, also when it
// ended with an error.
class ShowLibraryAfter {
 public:
  explicit ShowLibraryAfter(std::function<void()> show) : show_(std::move(show)) {}
  ~ShowLibraryAfter() { show_(); }
  ShowLibraryAfter(const ShowLibraryAfter&) = delete;
  ShowLibraryAfter& operator=(const ShowLibraryAfter&) = delete;

 private:
  std::function<void()> show_;
};

}  // namespace

void TForm1::SavetoLeafLibrary1Click() {
  ShowLibraryAfter after([this] { ShowLibrary(); });
  SaveToLeafLibrary(state_, dialogs_, format_);
}

void TForm1::OpenLeafLibrary1Click() {
  ShowLibraryAfter after([this] { ShowLibrary(); });
  OpenLeafLibrary(state_, dialogs_, format_);
}

void TForm1::ClearLibrary1Click() {
  ClearLibrary(state_);
  ShowLibrary();
}

void TForm1::ComboBox1Change() {
  ChooseLeaf(state_, ComboBox1->ItemIndex());
  Render();
}

void TForm1::ShowLibrary() {
  QScopedValueRollback<bool> scope(showing_, true);
  RichEdit1->SetLines(state_.LeafLibrary);
  // The list is refilled only when its entries differ, so that a choice made
  // in it stays shown.
  bool same = ComboBox1->Count() == static_cast<int>(state_.ComboBox1Items.size());
  for (int i = 0; same && i < ComboBox1->Count(); ++i)
    same = ComboBox1->Item(i) == state_.ComboBox1Items[static_cast<std::size_t>(i)];
  if (!same) {
    ComboBox1->Clear();
    for (const std::string& name : state_.ComboBox1Items) ComboBox1->Add(name);
  }
  ComboBox1->SetItemIndex(state_.ComboBox1ItemIndex);
  if (state_.ComboBox1ItemIndex < 0) ComboBox1->SetText(state_.ComboBox1Text);
}

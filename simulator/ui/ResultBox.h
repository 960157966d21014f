#pragma once
// A result box (the report and the tree result): it shows its text with long
// lines cut, so that laying it out stays quick, and keeps the whole text, so
// that Copy (keys, pop-up, a drag) gives what the selection stands for in it.
// Once the user edits the box, it copies what it shows.
#include <string>
#include <string_view>

#include "common/vcl/RichEdit.h"

namespace ui {

class ResultBox : public vcl::RichEdit {
 public:
  ResultBox(QWidget* parent, std::string_view name);

  void ShowResult(std::string_view text);
  void ShowResult(std::string&& text);

 protected:
  QMimeData* createMimeDataFromSelection() const override;

 private:
  void ShowWhole();

  std::string whole_;
  bool showsWhole_ = false;  // what it shows stands for whole_
  bool showing_ = false;
};

}  // namespace ui

#pragma once
// What "Generate Plant" does to the windows: it replaces the text of the tree
// result box and shows modal message boxes, in the order the user sees them.
#include <string>

class GeneratorPort {
 public:
  virtual ~GeneratorPort() = default;

  // TForm2.RichEdit3, the tree result box: its whole text is replaced. The
  // text may be millions of symbols: the box takes it over.
  virtual void SetTreeResultText(std::string text) = 0;
  // A modal message box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
};

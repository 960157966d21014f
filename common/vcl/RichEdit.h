#pragma once
// A multi-line text editor. Its lines are the lines as the user sees them:
// an empty line after the last line break is no line. Files load as RTF or,
// when they are not RTF, as plain text (only as plain text when PlainText is
// set), and save as RTF. OnChange runs at every change of the text, by the
// user or by code (SetText, SetLines, SetLine, Clear, Paste, Cut, loads).
#include <QPlainTextEdit>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dialog/DialogService.h"
#include "common/vcl/Event.h"

namespace vcl {

class PopupMenu;

class RichEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  RichEdit(QWidget* parent, std::string_view name);

  std::vector<std::string> Lines() const;
  int LineCount() const;
  // "" for a line that does not exist.
  std::string Line(int index) const;
  // Replaces an existing line; an index that names no line changes nothing.
  void SetLine(int index, std::string_view text);
  void SetLines(const std::vector<std::string>& lines);

  // Lines joined by LF; SetText takes LF, CR or CR LF as line breaks.
  std::string Text() const;
  void SetText(std::string_view text);
  void Clear();

  // Throws SystemError "Cannot open file <path>"; the text is then unchanged.
  void LoadFromFile(const std::string& path);
  // RTF, or plain text lines when PlainText is set. Throws SystemError
  // "Cannot create file <path>"; the file is then unchanged.
  void SaveToFile(const std::string& path) const;
  void SetPlainText(bool plain) { plainText_ = plain; }

  // For a buffer that is never shown: while hidden, SetLines (and so
  // LoadFromFile) and Clear keep the text aside, and Lines, LineCount, Line
  // and Text read it there; it goes into the document when the editor is
  // shown or changed in any other way. Laying out megabytes of lines would
  // take seconds and gigabytes that nobody looks at. Qt's own document() of
  // such a buffer is empty until then.
  void SetKeptWhileHidden(bool keep);
  bool PlainText() const { return plainText_; }

  // One colour for the whole text.
  void SetTextColor(const RGBColor& color);
  RGBColor TextColor() const;
  void SetWordWrap(bool wrap);
  void SetPopupMenu(PopupMenu* menu);

  void CopyToClipboard() { copy(); }
  void CutToClipboard();
  void PasteFromClipboard();

  Event<> OnChange;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  template <class Change>
  void ChangeByCode(Change change);
  bool Keeping() const { return keepWhileHidden_ && !isVisible(); }
  // Puts the kept text into the document, which already counts as changed.
  void Fill();

  bool plainText_ = false;
  bool byCode_ = false;
  bool keepWhileHidden_ = false;
  // The text kept aside, as Text() gives it: every line ended by '\n'.
  std::optional<std::string> kept_;
};

}  // namespace vcl

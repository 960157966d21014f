/*
 * Wraps QPlainTextEdit so its text lives in one of two places: the Qt document, or kept_ while the
 * editor is hidden and keeping is on. Readers look at kept_ first. Every edit except SetLines and
 * Clear calls Fill first, which moves the kept text into the document. Changes made by code run
 * through ChangeByCode, which mutes Qt's per-step reports with byCode_ and raises OnChange once,
 * only if the raw text differs.
 */
#include "common/vcl/RichEdit.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

#include "common/files/Files.h"
#include "common/richtext/PlainTextLines.h"
#include "common/richtext/RichTextFiles.h"
#include "common/vcl/Naming.h"
#include "common/vcl/PopupMenu.h"
#include "common/vcl/Strings.h"

namespace vcl {

namespace {

// The lines as the document would hold them: each one ended by '\n', and a
// CR or CR LF within a line a line end too, as Qt breaks them.
std::string DocumentText(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    std::size_t from = 0;
    for (std::size_t cr = line.find('\r'); cr != std::string::npos; cr = line.find('\r', from)) {
      text.append(line, from, cr - from);
      from = cr + 1;
      // Example: "a\r\nb" appends "a", skips the CR because an LF follows, then ends as "a\nb\n".
      // "a\rb" gives the same result.
      if (from < line.size() && line[from] == '\n') continue;  // CR LF: its LF ends the line
      text += '\n';
    }
    text.append(line, from);
    text += '\n';
  }
  return text;
}

// Line `index` of a kept text and where it starts; npos when there is none.
std::size_t LineStart(const std::string& text, int index) {
  std::size_t start = 0;
  // This relies on the text ending in '\n': while start is inside the text, a later '\n' always
  // exists. Example: "a\nb\n" with index 1 starts at 2; index 2 reaches 4, the size, and returns
  // npos.
  for (int i = 0; i < index && start < text.size(); ++i) start = text.find('\n', start) + 1;
  return start < text.size() ? start : std::string::npos;
}

}  // namespace

RichEdit::RichEdit(QWidget* parent, std::string_view name) : QPlainTextEdit(parent) {
  SetName(this, name);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    // Only user edits raise here; code sets byCode_ and raises once through ChangeByCode or its
    // caller.
    if (!byCode_) OnChange.RaiseFromUser();
  });
}

// Qt reports each step of a change; code changes raise once, after Qt is done.
template <class Change>
void RichEdit::ChangeByCode(Change change) {
  // Comparing the raw text before and after means a change that restores the same text raises
  // nothing.
  const QString before = document()->toRawText();
  {
    QScopedValueRollback<bool> scope(byCode_, true);
    change();
  }
  if (document()->toRawText() != before) OnChange.RaiseFromCode();
}

void RichEdit::SetKeptWhileHidden(bool keep) {
  keepWhileHidden_ = keep;
  if (!keep) Fill();
}

void RichEdit::Fill() {
  if (!kept_) return;
  // Fill raises nothing because byCode_ is set, and kept_ is emptied before the document is
  // filled.
  const std::string text = std::move(*kept_);
  kept_.reset();
  QScopedValueRollback<bool> scope(byCode_, true);
  setPlainText(ToQt(text));
}

void RichEdit::showEvent(QShowEvent* e) {
  Fill();
  QPlainTextEdit::showEvent(e);
}

int RichEdit::LineCount() const {
  // Kept text ends every line with '\n', so counting the '\n' characters counts the lines.
  if (kept_) return static_cast<int>(std::count(kept_->begin(), kept_->end(), '\n'));
  const QTextDocument* doc = document();
  int count = doc->blockCount();
  // Example: "a\nb\n" forms blocks "a", "b" and "", so 3 - 1 = 2. An empty document has one empty
  // block, giving 0.
  if (doc->lastBlock().text().isEmpty()) --count;  // the empty line after the last break
  return count;
}

std::vector<std::string> RichEdit::Lines() const {
  if (kept_) return richtext::PlainTextToLines(*kept_);
  std::vector<std::string> lines;
  const int count = LineCount();
  lines.reserve(static_cast<std::size_t>(count));
  QTextBlock block = document()->firstBlock();
  for (int i = 0; i < count; ++i, block = block.next()) lines.push_back(FromQt(block.text()));
  return lines;
}

std::string RichEdit::Line(int index) const {
  if (index < 0) return "";
  if (kept_) {
    const std::size_t start = LineStart(*kept_, index);
    return start == std::string::npos ? "" : kept_->substr(start, kept_->find('\n', start) - start);
  }
  if (index >= LineCount()) return "";
  return FromQt(document()->findBlockByNumber(index).text());
}

void RichEdit::SetLine(int index, std::string_view text) {
  // The range is checked before Fill, since LineCount also reads kept text. The edit itself needs
  // the document filled.
  if (index < 0 || index >= LineCount()) return;
  Fill();
  ChangeByCode([&] {
    QTextCursor cursor(document()->findBlockByNumber(index));
    // Selecting from the block's start to its end replaces only the line's text and keeps its
    // break.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(ToQt(text));
  });
}

void RichEdit::SetLines(const std::vector<std::string>& lines) {
  std::string text = DocumentText(lines);
  if (Keeping()) {
    // The check compares against the current text, kept or shown, before overwriting, so OnChange
    // runs only when the content differs.
    const bool changed = text != Text();
    kept_ = std::move(text);
    if (!document()->isEmpty()) {
      // The document's old text is stale now; its memory is given back.
      QScopedValueRollback<bool> scope(byCode_, true);
      clear();
    }
    if (changed) OnChange.RaiseFromCode();
    return;
  }
  ChangeByCode([&] { setPlainText(ToQt(text)); });
}

std::string RichEdit::Text() const {
  if (kept_) return *kept_;
  QString raw = document()->toRawText();
  // toRawText puts U+2029 between blocks. Replacing it with LF matches the kept form, so "a\nb\n"
  // reads back the same.
  raw.replace(QChar::ParagraphSeparator, QChar('\n'));
  return FromQt(raw);
}

void RichEdit::SetText(std::string_view text) {
  QString value = ToQt(text);
  // CR LF is replaced first, so it becomes one break rather than two.
  value.replace("\r\n", "\n");
  value.replace('\r', '\n');
  Fill();
  ChangeByCode([&] { setPlainText(value); });
}

void RichEdit::Clear() {
  if (kept_) {
    // While text is kept the document is already empty, so dropping kept_ is the whole change.
    const bool changed = !kept_->empty();
    kept_.reset();
    if (changed) OnChange.RaiseFromCode();
    return;
  }
  ChangeByCode([&] { clear(); });
}

void RichEdit::LoadFromFile(const std::string& path) {
  const std::vector<std::string> lines =
      plainText_ ? richtext::LoadPlainTextLinesFromFile(path) : richtext::LoadLinesFromFile(path);
  // The load goes through SetLines, so a hidden keeping editor stores the lines aside.
  SetLines(lines);
}

void RichEdit::SaveToFile(const std::string& path) const {
  if (!plainText_) {
    richtext::SaveLinesAsRtf(path, Lines());
    return;
  }
  std::string bytes;
  // Each line ends with LF alone.
  for (const std::string& line : Lines()) bytes += line + "\n";
  files::WriteFileReplacing(path, bytes);
}

void RichEdit::SetTextColor(const RGBColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Text, ToQColor(color));
  setPalette(p);
}

RGBColor RichEdit::TextColor() const { return FromQColor(palette().color(QPalette::Text)); }

void RichEdit::SetWordWrap(bool wrap) { setLineWrapMode(wrap ? WidgetWidth : NoWrap); }

void RichEdit::SetPopupMenu(PopupMenu* menu) { menu->AttachTo(this); }

void RichEdit::CutToClipboard() {
  Fill();
  ChangeByCode([&] { cut(); });
}

void RichEdit::PasteFromClipboard() {
  Fill();
  ChangeByCode([&] { paste(); });
}

void RichEdit::keyPressEvent(QKeyEvent* e) {
  // Filling comes before Qt handles the key, because typing edits the document.
  Fill();
  // A soft line break would make one block hold two lines: every break is a
  // paragraph here.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ShiftModifier)) {
    // The copy keeps the key, text and repeat count and drops only Shift, so Qt inserts a
    // paragraph break.
    QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text(), e->isAutoRepeat(),
                    static_cast<ushort>(e->count()));
    QPlainTextEdit::keyPressEvent(&plain);
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

}  // namespace vcl

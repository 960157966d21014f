#include "common/vcl/RichEdit.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common/files/Files.h"
#include "common/richtext/RichTextFiles.h"
#include "common/vcl/Naming.h"
#include "common/vcl/PopupMenu.h"
#include "common/vcl/Strings.h"

namespace vcl {

RichEdit::RichEdit(QWidget* parent, std::string_view name) : QPlainTextEdit(parent) {
  SetName(this, name);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!byCode_) OnChange.RaiseFromUser();
  });
}

// Qt reports each step of a change; code changes raise once, after Qt is done.
template <class Change>
void RichEdit::ChangeByCode(Change change) {
  const QString before = document()->toRawText();
  {
    QScopedValueRollback<bool> scope(byCode_, true);
    change();
  }
  if (document()->toRawText() != before) OnChange.RaiseFromCode();
}

int RichEdit::LineCount() const {
  const QTextDocument* doc = document();
  int count = doc->blockCount();
  if (doc->lastBlock().text().isEmpty()) --count;  // the empty line after the last break
  return count;
}

std::vector<std::string> RichEdit::Lines() const {
  std::vector<std::string> lines;
  const int count = LineCount();
  lines.reserve(static_cast<std::size_t>(count));
  QTextBlock block = document()->firstBlock();
  for (int i = 0; i < count; ++i, block = block.next()) lines.push_back(FromQt(block.text()));
  return lines;
}

std::string RichEdit::Line(int index) const {
  if (index < 0 || index >= LineCount()) return "";
  return FromQt(document()->findBlockByNumber(index).text());
}

void RichEdit::SetLine(int index, std::string_view text) {
  if (index < 0 || index >= LineCount()) return;
  ChangeByCode([&] {
    QTextCursor cursor(document()->findBlockByNumber(index));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(ToQt(text));
  });
}

void RichEdit::SetLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  ChangeByCode([&] { setPlainText(ToQt(text)); });
}

std::string RichEdit::Text() const {
  QString raw = document()->toRawText();
  raw.replace(QChar::ParagraphSeparator, QChar('\n'));
  return FromQt(raw);
}

void RichEdit::SetText(std::string_view text) {
  QString value = ToQt(text);
  value.replace("\r\n", "\n");
  value.replace('\r', '\n');
  ChangeByCode([&] { setPlainText(value); });
}

void RichEdit::Clear() {
  ChangeByCode([&] { clear(); });
}

void RichEdit::LoadFromFile(const std::string& path) {
  const std::vector<std::string> lines =
      plainText_ ? richtext::LoadPlainTextLinesFromFile(path) : richtext::LoadLinesFromFile(path);
  SetLines(lines);
}

void RichEdit::SaveToFile(const std::string& path) const {
  if (!plainText_) {
    richtext::SaveLinesAsRtf(path, Lines());
    return;
  }
  std::string bytes;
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
  ChangeByCode([&] { cut(); });
}

void RichEdit::PasteFromClipboard() {
  ChangeByCode([&] { paste(); });
}

void RichEdit::keyPressEvent(QKeyEvent* e) {
  // A soft line break would make one block hold two lines: every break is a
  // paragraph here.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ShiftModifier)) {
    QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text(), e->isAutoRepeat(),
                    static_cast<ushort>(e->count()));
    QPlainTextEdit::keyPressEvent(&plain);
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

}  // namespace vcl

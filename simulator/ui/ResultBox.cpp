/*
 * ShowResult keeps the whole text in whole_ and shows its cut form. The showing_ flag tells the
 * box's own SetText apart from user edits. createMimeDataFromSelection maps the selection back
 * into whole_ only while showsWhole_ still holds.
 */
#include "simulator/ui/ResultBox.h"

#include <QMimeData>
#include <QTextCursor>

#include "common/vcl/Strings.h"
#include "simulator/ui/LongLines.h"

namespace ui {

ResultBox::ResultBox(QWidget* parent, std::string_view name) : vcl::RichEdit(parent, name) {
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    // SetText inside ShowWhole also fires textChanged. showing_ keeps that signal from clearing
    // showsWhole_, so only a user edit clears it.
    if (!showing_) showsWhole_ = false;
  });
}

void ResultBox::ShowResult(std::string_view text) {
  whole_.assign(text);  // into the room of the last one
  ShowWhole();
}

void ResultBox::ShowResult(std::string&& text) {
  whole_ = std::move(text);
  ShowWhole();
}

void ResultBox::ShowWhole() {
  showing_ = true;
  SetText(CutLongLines(whole_));
  showing_ = false;
  showsWhole_ = true;
}

QMimeData* ResultBox::createMimeDataFromSelection() const {
  if (!showsWhole_) return vcl::RichEdit::createMimeDataFromSelection();
  const QTextCursor cursor = textCursor();
  auto* data = new QMimeData;
  // The cursor positions count in the shown, cut text, and SelectedPart turns them into the part
  // of whole_ they stand for.
  data->setText(vcl::ToQt(SelectedPart(whole_, static_cast<std::size_t>(cursor.selectionStart()),
                                       static_cast<std::size_t>(cursor.selectionEnd()))));
  return data;
}

}  // namespace ui

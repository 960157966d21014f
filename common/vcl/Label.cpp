/*
 * Wraps QLabel with plain-text captions converted from code-page bytes. Each caption change can
 * resize the label to its text, and it copies the new text as the accessible name of the linked
 * focus control.
 */
#include "common/vcl/Label.h"

#include "common/vcl/Naming.h"
#include "common/vcl/Strings.h"

namespace vcl {

Label::Label(QWidget* parent, std::string_view name, std::string_view caption)
    : QLabel(ToQt(caption), parent) {
  SetName(this, name);
  setTextFormat(Qt::PlainText);
}

std::string Label::Caption() const { return FromQt(text()); }

void Label::SetCaption(std::string_view caption) {
  setText(ToQt(caption));
  if (autoSize_) adjustSize();
  NameFocusControl();
}

void Label::SetAutoSize(bool on) {
  autoSize_ = on;
  if (on) adjustSize();
}

void Label::SetFocusControl(QWidget* control) {
  focusControl_ = control;
  NameFocusControl();
}

void Label::NameFocusControl() {
  // The QPointer turns null when the linked control is destroyed, so later caption changes skip
  // it.
  if (focusControl_ != nullptr) focusControl_->setAccessibleName(text());
}

}  // namespace vcl

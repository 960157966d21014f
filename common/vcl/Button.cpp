/*
 * Push button named through SetName; setAutoDefault(false) keeps it from becoming a dialog's
 * default button on focus, and each click raises OnClick as a user event.
 */
#include "common/vcl/Button.h"

#include "common/vcl/Naming.h"
#include "common/vcl/Strings.h"

namespace vcl {

Button::Button(QWidget* parent, std::string_view name, std::string_view caption)
    : QPushButton(ToQt(caption), parent) {
  SetName(this, name);
  setAutoDefault(false);
  connect(this, &QAbstractButton::clicked, this, [this] { OnClick.RaiseFromUser(); });
}

std::string Button::Caption() const { return FromQt(text()); }

void Button::SetCaption(std::string_view caption) { setText(ToQt(caption)); }

}  // namespace vcl

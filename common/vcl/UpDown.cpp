/*
 * Builds the spin buttons as two auto-repeating, unfocusable tool buttons stacked with no margins,
 * and keeps range, position and increment in its own fields rather than in any Qt control. Both
 * buttons route to Click, which reads the associated box, steps, and writes back through WriteBox.
 * SetPosition also writes the box but raises nothing.
 */
#include "common/vcl/UpDown.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "common/text/Text.h"
#include "common/vcl/Naming.h"
#include "common/vcl/ProgramText.h"
#include "common/vcl/Strings.h"

namespace vcl {

UpDown::UpDown(QWidget* parent, std::string_view name, const FormatSettings& format)
    : QWidget(parent), format_(format) {
  SetName(this, name);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  up_ = new QToolButton(this);
  down_ = new QToolButton(this);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(b);
  }
  connect(up_, &QToolButton::clicked, this, [this] { Click(UpDownButton::Up); });
  connect(down_, &QToolButton::clicked, this, [this] { Click(UpDownButton::Down); });
}

QToolButton* UpDown::Button(UpDownButton button) const {
  return button == UpDownButton::Up ? up_ : down_;
}

void UpDown::SetRange(int min, int max) {
  if (max < min) return;
  min_ = min;
  max_ = max;
  position_ = std::clamp(position_, min_, max_);
}

void UpDown::SetPosition(int position) {
  position_ = std::clamp(position, min_, max_);
  WriteBox();
}

void UpDown::Click(UpDownButton button) {
  if (box_ != nullptr) {
    // Text that does not parse, or lies outside the range, is ignored, so the step starts from the
    // last stored position.
    std::int32_t typed = 0;
    if (text::TryStrToInt(FromQt(box_->text()), typed) && typed >= min_ && typed <= max_) position_ = typed;
  }
  // Formed in long long so that the sum cannot overflow int: with Max at INT_MAX and an increment
  // of 1, the sum is clamped back to Max and the click then changes nothing.
  const long long next =
      static_cast<long long>(position_) + (button == UpDownButton::Up ? increment_ : -increment_);
  const int stepped = static_cast<int>(std::clamp<long long>(next, min_, max_));
  if (stepped == position_) return;
  position_ = stepped;
  WriteBox();
  OnClick.RaiseFromUser(button);
}

void UpDown::WriteBox() {
  // Without an associated box, only the stored position changes.
  if (box_ != nullptr) SetProgramText(box_, ToQt(text::IntToStrGrouped(position_, format_)));
}

}  // namespace vcl

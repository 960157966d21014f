#include "common/vcl/SpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>

#include "common/text/Text.h"
#include "common/vcl/Naming.h"
#include "common/vcl/Strings.h"

namespace vcl {

SpinEdit::SpinEdit(QWidget* parent, std::string_view name) : QAbstractSpinBox(parent) {
  SetName(this, name);
  setKeyboardTracking(true);
  setAccelerated(false);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  {
    QScopedValueRollback<bool> scope(byCode_, true);
    lineEdit()->setText("0");
  }
  lastValue_ = Value();
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] { TextChanged(); });
}

int SpinEdit::Value() const {
  std::int32_t v = 0;
  return text::TryStrToInt(FromQt(lineEdit()->text()), v) ? v : min_;
}

std::string SpinEdit::Text() const { return FromQt(lineEdit()->text()); }

int SpinEdit::Clamp(long long v) const { return static_cast<int>(std::clamp<long long>(v, min_, max_)); }

void SpinEdit::SetValue(int value) { WriteByCode(QString::number(Clamp(value))); }

void SpinEdit::SetValueByUser(int value) { lineEdit()->setText(QString::number(Clamp(value))); }

void SpinEdit::SetText(std::string_view text) { WriteByCode(ToQt(text)); }

void SpinEdit::WriteByCode(const QString& text) {
  {
    QScopedValueRollback<bool> scope(byCode_, true);
    lineEdit()->setText(text);
  }
  const int now = Value();
  if (now != lastValue_) {
    lastValue_ = now;
    OnChange.RaiseFromCode();
  }
}

void SpinEdit::SetRange(int min, int max) {
  if (max < min) return;
  min_ = min;
  max_ = max;
  lastValue_ = Value();  // a text that is no number now counts as the new minimum
}

void SpinEdit::SetEditorEnabled(bool enabled) {
  editorEnabled_ = enabled;
  lineEdit()->setReadOnly(!enabled);
}

// Typing, the arrows and the focus loss all come here from Qt.
void SpinEdit::TextChanged() {
  if (byCode_) return;
  const int now = Value();
  if (now == lastValue_) return;
  lastValue_ = now;
  OnChange.RaiseFromUser();
}

void SpinEdit::stepBy(int steps) {
  if (steps == 0) return;
  const long long next = static_cast<long long>(Value()) + (steps > 0 ? increment_ : -increment_);
  const QString text = QString::number(Clamp(next));
  if (text != lineEdit()->text()) lineEdit()->setText(text);
  lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

// Only signs and digits can be typed; whether they make a number is read
// when the value is asked for.
QValidator::State SpinEdit::validate(QString& input, int&) const {
  for (QChar ch : input) {
    if (!ch.isDigit() && ch != '-' && ch != '+') return QValidator::Invalid;
  }
  return QValidator::Acceptable;
}

void SpinEdit::focusOutEvent(QFocusEvent* e) {
  QAbstractSpinBox::focusOutEvent(e);
  std::int32_t v = 0;
  // A text that is no number stays as it is; it already counts as the minimum.
  if (text::TryStrToInt(FromQt(lineEdit()->text()), v) && Clamp(v) != v) {
    lineEdit()->setText(QString::number(Clamp(v)));
  }
}

void SpinEdit::keyPressEvent(QKeyEvent* e) {
  // The box has no page steps.
  if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) {
    e->ignore();
    return;
  }
  QAbstractSpinBox::keyPressEvent(e);
}

}  // namespace vcl

#pragma once
// A number box with arrows. Its value is its text read as a whole number, or
// its minimum when the text is none. OnChange runs whenever that value
// changes: typing, the arrows, code. A number typed outside the range
// reaches the handler as typed and is clamped only when the box loses the
// focus, which is a change of its own. The arrows step by Increment and
// stop at the ends.
#include <QAbstractSpinBox>

#include <string>
#include <string_view>

#include "common/vcl/Event.h"

namespace vcl {

class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT
  // What the accessibility interface reads; a value set through it is the
  // user's, clamped into the range.
  Q_PROPERTY(int value READ Value WRITE SetValueByUser)
  Q_PROPERTY(int minimum READ MinValue)
  Q_PROPERTY(int maximum READ MaxValue)
  Q_PROPERTY(int stepSize READ Increment)

 public:
  SpinEdit(QWidget* parent, std::string_view name);

  int Value() const;
  void SetValue(int value);  // clamped into the range
  void SetValueByUser(int value);  // as if typed, clamped into the range
  std::string Text() const;
  void SetText(std::string_view text);

  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  // The range does not touch the text; the next step or focus loss clamps.
  void SetRange(int min, int max);  // ignored when max < min
  int Increment() const { return increment_; }
  void SetIncrement(int increment) { increment_ = increment; }
  // Off: only the arrows (and the arrow keys) change the value.
  void SetEditorEnabled(bool enabled);
  bool EditorEnabled() const { return editorEnabled_; }

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;

  Event<> OnChange;

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  int Clamp(long long v) const;
  void WriteByCode(const QString& text);
  void TextChanged();

  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
  bool editorEnabled_ = true;
  int lastValue_ = 0;
  bool byCode_ = false;
};

}  // namespace vcl

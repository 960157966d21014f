#pragma once
// Up and down buttons bound to a text box. A click first takes the box's
// text as the position when it is a whole number inside the range, then
// steps by Increment without wrapping, writes the position into the box
// with the locale's digit grouping ("1,000"), shown from its first
// character, and raises OnClick with the button pressed. A click at either end changes nothing and raises nothing.
#include <QWidget>

#include <string_view>

#include "common/text/FormatSettings.h"
#include "common/vcl/Event.h"

class QLineEdit;
class QToolButton;

namespace vcl {

enum class UpDownButton { Up, Down };  // Up raises the position

class UpDown : public QWidget {
  Q_OBJECT

 public:
  UpDown(QWidget* parent, std::string_view name, const FormatSettings& format);

  void Associate(QLineEdit* box) { box_ = box; }
  QLineEdit* Associated() const { return box_; }

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetRange(int min, int max);  // ignored when max < min; the position is clamped
  // Clamped, and written into the box; raises nothing.
  void SetPosition(int position);
  void SetIncrement(int increment) { increment_ = increment; }

  // What a click on a button does (the buttons call it).
  void Click(UpDownButton button);

  QToolButton* Button(UpDownButton button) const;

  Event<UpDownButton> OnClick;

 private:
  void WriteBox();

  FormatSettings format_;
  QLineEdit* box_ = nullptr;
  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int increment_ = 1;
};

}  // namespace vcl

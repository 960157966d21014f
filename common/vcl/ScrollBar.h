#pragma once
// A scroll bar: OnChange only when its position really changes, by the user
// or by code.
#include <QScrollBar>

#include <string_view>

#include "common/vcl/Event.h"

namespace vcl {

class ScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  ScrollBar(QWidget* parent, std::string_view name, Qt::Orientation orientation = Qt::Horizontal);

  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Position() const { return value(); }
  void SetRange(int min, int max);  // ignored when max < min; the position is clamped
  void SetPosition(int position);
  void SetSmallChange(int steps) { setSingleStep(steps); }
  void SetLargeChange(int steps) { setPageStep(steps); }

  Event<> OnChange;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void ChangeByCode(int min, int max, int position);

  bool byCode_ = false;
};

}  // namespace vcl

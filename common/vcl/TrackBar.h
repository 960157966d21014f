#pragma once
// A slider with the platform's change rules: every step of the user (arrow
// or page key, a drag, a click on the groove, a click on its own thumb)
// raises OnChange, also when the position ends where it was; a position or
// range set by code is clamped and raises OnChange only if the position
// changed. A range whose maximum would lie below its minimum is ignored.
// A value set from outside (a screen reader or an automation tool through
// the accessibility interface) is a user's move.
#include <QSlider>

#include <string_view>

#include "common/vcl/Event.h"

namespace vcl {

class TrackBar : public QSlider {
  Q_OBJECT

 public:
  TrackBar(QWidget* parent, std::string_view name, Qt::Orientation orientation = Qt::Horizontal);

  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Position() const { return value(); }
  void SetMin(int min);  // ignored above Max
  void SetMax(int max);  // ignored below Min
  void SetRange(int min, int max);  // ignored when max < min
  void SetPosition(int position);

  // Arrow keys step by LineSize, page keys and groove clicks by PageSize.
  void SetLineSize(int steps) { setSingleStep(steps); }
  void SetPageSize(int steps) { setPageStep(steps); }
  int LineSize() const { return singleStep(); }
  int PageSize() const { return pageStep(); }
  // A tick mark every `positions` positions, below or right of the bar.
  void SetFrequency(int positions) { setTickInterval(positions); }
  int Frequency() const { return tickInterval(); }

  Event<> OnChange;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void ChangeByCode(int min, int max, int position);

  bool userStep_ = false;
  bool byCode_ = false;
  int eventDepth_ = 0;  // inside our own input handling
};

}  // namespace vcl

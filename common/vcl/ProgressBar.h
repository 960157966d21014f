#pragma once
// A progress bar; a position beyond the range shows as the nearest end, so
// values above the maximum show a full bar.
#include <QProgressBar>

#include <string_view>

namespace vcl {

class ProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  ProgressBar(QWidget* parent, std::string_view name);

  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Position() const { return value(); }
  void SetRange(int min, int max);  // ignored when max < min
  void SetPosition(int position);
};

}  // namespace vcl

#pragma once
// A repeating timer; OnTimer runs under the guard at every interval while
// it is enabled.
#include <QTimer>

#include <string_view>

#include "common/vcl/Event.h"

namespace vcl {

class Timer : public QTimer {
  Q_OBJECT

 public:
  Timer(QObject* parent, std::string_view name, int intervalMs = 1000);

  bool Enabled() const { return isActive(); }
  void SetEnabled(bool enabled);
  int Interval() const { return interval(); }
  void SetInterval(int ms) { setInterval(ms); }

  Event<> OnTimer;
};

}  // namespace vcl

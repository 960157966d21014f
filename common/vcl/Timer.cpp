/*
 * Wraps QTimer so each timeout raises OnTimer. Enabling starts or restarts the interval, and
 * disabling stops it.
 */
#include "common/vcl/Timer.h"

#include "common/vcl/Naming.h"

namespace vcl {

Timer::Timer(QObject* parent, std::string_view name, int intervalMs) : QTimer(parent) {
  SetName(this, name);
  setInterval(intervalMs);
  connect(this, &QTimer::timeout, this, [this] { OnTimer.RaiseFromUser(); });
}

void Timer::SetEnabled(bool enabled) {
  if (enabled) {
    start();
  } else {
    stop();
  }
}

}  // namespace vcl

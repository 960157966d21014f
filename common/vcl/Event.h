#pragma once
// The control layer: thin classes over Qt widgets that behave as the windows
// expect the platform's controls to behave (when change events fire, how
// values are clamped, how lines are read), one file per control kind.
//
// How a window uses it:
//  - Every control is created with its system name, which becomes its Qt
//    objectName ("TrackBar10"); SetAccessibleName (Naming.h) gives the
//    controls without a caption a name a person understands.
//  - Every event is a vcl::Event member named as the platform names it
//    (OnChange, OnClick, OnMouseMove...). A handler can only be attached
//    through Connect(guard, handler), so every handler runs under the one
//    Guard (Guard.h): an error ends the handler and shows the default error
//    box, and what the handler changed before stays changed.
//  - An event caused by the user (or by a timer, a show, a resize) runs its
//    handler through the guard. An event caused by code that changed the
//    control (SetPosition, SetChecked, SetText...) runs its handler directly
//    inside that code, so an error there also ends the handler that made the
//    change, as a nested call would. Handlers are never called from inside a
//    Qt signal emission with an exception still able to escape.
//  - Texts are std::string bytes of code page 1252 (Strings.h converts);
//    file paths are the file system's bytes.
#include <functional>
#include <utility>

#include "common/vcl/Guard.h"

namespace vcl {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Attaches the handler; the guard must outlive the control.
  void Connect(Guard& guard, Handler handler) {
    guard_ = &guard;
    handler_ = std::move(handler);
  }
  void Disconnect() {
    guard_ = nullptr;
    handler_ = nullptr;
  }
  bool IsConnected() const { return static_cast<bool>(handler_); }

  // The user (or the system) caused the event: errors stop at the guard.
  void RaiseFromUser(Args... args) const {
    if (!handler_) return;
    Handler handler = handler_;  // the handler may reconnect or delete the control
    guard_->Run([&] { handler(args...); });
  }

  // Code that changed the control caused the event: errors reach that code.
  void RaiseFromCode(Args... args) const {
    if (!handler_) return;
    Handler handler = handler_;
    handler(args...);
  }

 private:
  Guard* guard_ = nullptr;
  Handler handler_;
};

}  // namespace vcl

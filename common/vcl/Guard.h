#pragma once
// Runs event handlers so that no error crosses into Qt: an exception ends the
// handler and its text is shown in the application's default error box
// ("Cannot open file ...", "'abc' is not a valid integer value" ...). What
// the handler changed before the error stays changed.
#include <functional>
#include <string>

#include "common/dialog/DialogService.h"

namespace vcl {

class Guard {
 public:
  explicit Guard(DialogService& dialogs) : dialogs_(dialogs) {}
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

  // Runs the handler; returns false when it ended with an error (shown).
  // Also the entry point for create and show handlers and any other code
  // that Qt calls (paint, timers) outside a control's event.
  bool Run(const std::function<void()>& handler) noexcept;

  DialogService& Dialogs() const { return dialogs_; }

 private:
  void Show(const std::string& text) noexcept;

  DialogService& dialogs_;
};

}  // namespace vcl

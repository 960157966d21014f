#include "common/vcl/Guard.h"

#include <exception>
#include <new>

#include "common/text/SystemError.h"

namespace vcl {

bool Guard::Run(const std::function<void()>& handler) noexcept {
  try {
    handler();
    return true;
  } catch (const SystemError& e) {
    Show(e.what());
  } catch (const std::bad_alloc&) {
    Show("Out of memory");
  } catch (const std::exception& e) {
    Show(e.what());
  } catch (...) {
    Show("An unexpected error ended the operation");
  }
  return false;
}

void Guard::Show(const std::string& text) noexcept {
  try {
    dialogs_.ShowError(text);
  } catch (...) {
    // Nothing more can be told to the user; never let it reach Qt.
  }
}

}  // namespace vcl

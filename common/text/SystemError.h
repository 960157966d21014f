#pragma once
// An error that ends the current handler and is shown, with exactly this text,
// in the default error box. What the handler changed before it stays changed.
#include <stdexcept>
#include <string>

class SystemError : public std::runtime_error {
 public:
  explicit SystemError(const std::string& text) : std::runtime_error(text) {}
};

/*
 * Sets and reads the process's current folder through std::filesystem error codes, so that
 * failures give false or "." rather than exceptions.
 */
#include "common/dialog/CurrentFolder.h"

#include <filesystem>
#include <system_error>

bool MakeFolderOfFileCurrent(const std::string& chosenFile) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The name is made absolute first, so that a bare file name still has its containing folder as
  // parent.
  fs::path folder = fs::absolute(fs::path(chosenFile), ec).parent_path();
  if (ec || folder.empty()) return false;
  fs::current_path(folder, ec);
  return !ec;
}

std::string CurrentFolderOrDot() {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  return ec ? std::string(".") : folder.string();
}

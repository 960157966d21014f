#include "common/dialog/CurrentFolder.h"

#include <filesystem>
#include <system_error>

bool MakeFolderOfFileCurrent(const std::string& chosenFile) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path folder = fs::absolute(fs::path(chosenFile), ec).parent_path();
  if (ec || folder.empty()) return false;
  fs::current_path(folder, ec);
  return !ec;
}

/*
 * Checks that CurrentFolderOrDot returns the process's current folder while it exists, and "."
 * once that folder has been removed from under the process.
 */
#include "common/dialog/CurrentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(CurrentFolderTest, IsTheCurrentFolderOrDotOnceItIsDeleted) {
  const fs::path before = fs::current_path();
  const fs::path gone = fs::temp_directory_path() / ("current-folder-" + std::to_string(::getpid()));
  fs::create_directories(gone);
  fs::current_path(gone);
  // The result is compared with the canonical path, so the folder it reports must have any links
  // in the temporary path resolved.
  const fs::path real = fs::canonical(gone);
  const std::string present = CurrentFolderOrDot();
  fs::remove(gone);
  const std::string deleted = CurrentFolderOrDot();
  fs::current_path(before);
  EXPECT_EQ(fs::path(present), real);
  EXPECT_EQ(deleted, ".");
}

}  // namespace

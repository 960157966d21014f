// Test main for window and OpenGL tests: one QApplication for the whole run,
// created after gtest has read its flags so that listing tests needs no display.
#include <QApplication>

#include "common/vcl/GLSetUp.h"
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest takes its own flags out of argv, so ask gtest itself.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  vcl::SetUpGL();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

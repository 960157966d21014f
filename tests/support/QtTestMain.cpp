// Test main for window and OpenGL tests: one QApplication for the whole run,
// created after gtest has read its flags so that listing tests needs no display.
#include <QApplication>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "common/vcl/GLSetUp.h"
#include <gtest/gtest.h>

namespace {

// A display under load has been seen to refuse a connection for a moment,
// and Qt aborts the whole program when its first connection fails: try a
// few times before Qt does.
void WaitForTheDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && std::strcmp(platform, "xcb") != 0) return;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return;  // Qt says what is missing
  for (int attempt = 1; attempt <= 50; ++attempt) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (connected) return;
    std::fprintf(stderr, "display %s refused connection %d, trying again\n", display, attempt);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest takes its own flags out of argv, so ask gtest itself.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  WaitForTheDisplay();
  vcl::SetUpGL();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

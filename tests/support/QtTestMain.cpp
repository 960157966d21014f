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

// Qt aborts the whole program when its first connection fails, so connect
// once before it does, trying a few times while the display starts. The
// connection stays open until Qt has its own: closing it first could leave
// a display that resets without clients, and drop Qt's connection.
xcb_connection_t* WaitForTheDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && std::strcmp(platform, "xcb") != 0) return nullptr;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return nullptr;  // Qt says what is missing
  for (int attempt = 1; attempt <= 50; ++attempt) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) == 0) return connection;
    xcb_disconnect(connection);
    std::fprintf(stderr, "display %s refused connection %d, trying again\n", display, attempt);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest takes its own flags out of argv, so ask gtest itself.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  xcb_connection_t* probe = WaitForTheDisplay();
  vcl::SetUpGL();
  QApplication app(argc, argv);
  if (probe != nullptr) xcb_disconnect(probe);
  return RUN_ALL_TESTS();
}

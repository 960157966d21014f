// An outside reader agrees on what the animation holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "simulator/capture/GifWriter.h"
#include "tests/simulator/capture/CapturePictures.h"

namespace {

// The test asserts this fixed path exists instead of skipping, so a machine without ImageMagick
// fails it.
constexpr const char* kIdentify = "/usr/bin/identify";
// A reader that hangs is stopped, so the test fails instead of waiting on.
constexpr const char* kWithinAMinute = "timeout 60 ";

// Wraps the text in single quotes and turns each quote inside into '\'' (close, escaped quote,
// reopen): it's becomes 'it'\''s'.
std::string QuotedForShell(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the command through the shell and gathers what it prints; if popen fails the result is
// empty, which the test's comparison then rejects.
std::string OutputOf(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    ::pclose(pipe);
  }
  return output;
}

class IdentifyTest : public capture_test::CaptureFolderTest {};

TEST_F(IdentifyTest, AgreesOnFrameCountAndSizeOfAnAnimation) {
  ASSERT_TRUE(std::filesystem::exists(kIdentify))
      << "ImageMagick's identify is missing: scripts/install-deps.sh installs it";
  capture::GifAnimation animation;
  for (int i = 0; i < 3; ++i) animation.AddFrame(capture_test::ShadedPicture(120, 90, i), 3);
  const std::string path = PathOf("Plant.gif");
  animation.Save(path);
  // %w %h %T print each frame's width, height and delay on a line of its own; 2>&1 puts identify's
  // errors into the output, so they show in a failure.
  const std::string out =
      OutputOf(std::string(kWithinAMinute) + kIdentify + " -format '%w %h %T\\n' " + QuotedForShell(path) + " 2>&1");
  // One line per frame: three frames of 120 x 90, each with delay 3.
  EXPECT_EQ(out, "120 90 3\n120 90 3\n120 90 3\n");
}

}  // namespace

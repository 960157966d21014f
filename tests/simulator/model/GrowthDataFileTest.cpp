/*
 * Checks that ReadGrowthDataFile returns the file's bytes unchanged up to the first character 26,
 * reports a missing file, and refuses any input holding more than kGrowthDataMostBytes before that
 * character, including a device and a pipe that never end by themselves.
 */
#include "simulator/model/GrowthDataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdint>
#include <fstream>
#include <string>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/text/SystemError.h"

namespace {

namespace fs = std::filesystem;

TEST(GrowthDataFileTest, ReadsEveryByteUpToCharacter26) {
  // The process id in the name keeps concurrently running test processes from sharing a file.
  const fs::path path = fs::temp_directory_path() / ("growth-data-" + std::to_string(::getpid()) + ".txt");
  struct Case {
    std::string Bytes, Text;
  };
  const Case cases[] = {
      {"0\t1\r\n1\t2\n", "0\t1\r\n1\t2\n"},
      {std::string("1 \0 2\xE9\n", 7), std::string("1 \0 2\xE9\n", 7)},
      {"0 1\n1 2\x1A" "2 3\n", "0 1\n1 2"},
      {"\x1A" "0 1", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    { std::ofstream(path, std::ios::binary) << c.Bytes; }
    EXPECT_EQ(ReadGrowthDataFile(path.string()), c.Text);
  }
  fs::remove(path);
  try {
    ReadGrowthDataFile(path.string());
    ADD_FAILURE() << "no error";
  } catch (const SystemError& e) {
    // A file that cannot be opened raises SystemError with this exact message.
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + path.string());
  }
}

std::string ErrorOf(const std::string& path) {
  try {
    ReadGrowthDataFile(path);
  } catch (const SystemError& e) {
    return e.what();
  }
  return "(no error)";
}

std::string TooLarge(const std::string& path) {
  // The exact refusal message, built with the same path as the call.
  return "The file " + path + " holds more than 2,097,152 bytes (2 MB), the most Read Data takes.";
}

TEST(GrowthDataFileTest, TakesAtMostTwoMegabytesBeforeCharacter26) {
  const fs::path path = fs::temp_directory_path() / ("growth-large-" + std::to_string(::getpid()) + ".txt");
  // Exactly the most is read whole, one byte more is refused, and a character 26 at or before the
  // most bytes ends the read early, so only the bytes before it count toward the limit.
  const std::size_t most = kGrowthDataMostBytes;
  struct Case {
    std::string Head;       // the file's first bytes
    std::uintmax_t Size;    // the file's size, zeros after the head
    std::size_t TextSize;   // what is read, or 0 for the refusal
  };
  const Case cases[] = {
      {"0 1\n", most, most},
      {"0 1\n", most + 1, 0},
      {"0 1\n", 50'000'000, 0},
      {"0 1\n" + std::string(most - 4, '7') + "\x1A", most + 1000, most},
      {"0 1\n\x1A", 50'000'000, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Size);
    { std::ofstream(path, std::ios::binary) << c.Head; }
    // Resizing pads the file with zero bytes, building large files without writing them out.
    fs::resize_file(path, c.Size);
    if (c.TextSize == 0) {
      EXPECT_EQ(ErrorOf(path.string()), TooLarge(path.string()));
    } else {
      const std::string text = ReadGrowthDataFile(path.string());
      EXPECT_EQ(text.size(), c.TextSize);
      EXPECT_EQ(text.substr(0, 4), "0 1\n");
    }
  }
  fs::remove(path);
}

// Neither a device nor a pipe ends by itself: the read stops at the most.
TEST(GrowthDataFileTest, ADeviceOrAPipeThatGoesOnIsRefused) {
  // /dev/zero never ends, so its read reaches the most and is refused.
  EXPECT_EQ(ErrorOf("/dev/zero"), TooLarge("/dev/zero"));

  const fs::path fifo = fs::temp_directory_path() / ("growth-pipe-" + std::to_string(::getpid()));
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    ::signal(SIGPIPE, SIG_IGN);  // the reader closes its end early
    std::ofstream out(fifo, std::ios::binary);
    const std::string rows(1 << 16, '1');
    for (int i = 0; i < 64 && out; ++i) out << rows;  // 4 MB, then the end
    ::_exit(0);
  }
  EXPECT_EQ(ErrorOf(fifo.string()), TooLarge(fifo.string()));
  int status = 0;
  ::waitpid(writer, &status, 0);
  fs::remove(fifo);
}

}  // namespace

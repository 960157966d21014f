#include "simulator/model/GrowthDataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "common/text/SystemError.h"

namespace {

namespace fs = std::filesystem;

TEST(GrowthDataFileTest, ReadsEveryByteUpToCharacter26) {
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
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + path.string());
  }
}

}  // namespace

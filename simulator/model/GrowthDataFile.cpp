#include "simulator/model/GrowthDataFile.h"

#include "common/files/Files.h"
#include "common/text/MessageText.h"
#include "common/text/SystemError.h"

std::string ReadGrowthDataFile(const std::string& path) {
  // One byte more than is taken tells a file of exactly the most from a longer one.
  std::string bytes = files::ReadFileBytes(path, kGrowthDataMostBytes + 1);
  if (const std::size_t end = bytes.find('\x1A'); end != std::string::npos) {
    bytes.resize(end);
  } else if (bytes.size() > kGrowthDataMostBytes) {
    static_assert(kGrowthDataMostBytes == 2'097'152, "the message names the limit");
    throw SystemError("The file " + text::PathForMessage(path) +
                      " holds more than 2,097,152 bytes (2 MB), the most Read Data takes.");
  }
  return bytes;
}

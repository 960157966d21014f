#include "simulator/model/GrowthDataFile.h"

#include "common/files/Files.h"

std::string ReadGrowthDataFile(const std::string& path) {
  std::string bytes = files::ReadFileBytes(path);
  if (const std::size_t end = bytes.find('\x1A'); end != std::string::npos) bytes.resize(end);
  return bytes;
}

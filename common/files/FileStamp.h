#pragma once
// One state of a file on disk. A file replaced by another, or written over in
// place, gets a new stamp, so a program can tell whether the file it last read
// or wrote is still the one there.
#include <cstdint>

namespace files {

struct FileStamp {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::int64_t Size = 0;
  std::int64_t ModifiedNs = 0;  // nanoseconds since the epoch

  bool operator==(const FileStamp&) const = default;
};

}  // namespace files

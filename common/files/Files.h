#pragma once
// File access with the system's error texts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/files/FileStamp.h"

namespace files {

// Paths in the messages are converted to our texts (text::PathToText) and
// shortened like any quoted value (text::ShortForMessage).

// The whole file as bytes, or its first `most` bytes: a device or a pipe may
// never end. Throws SystemError "Cannot open file <path>" when it cannot be
// opened, "Failed to Load Stream" when a read fails after that.
std::string ReadFileBytes(const std::string& path, std::size_t most = SIZE_MAX);

// The whole file with its stamp as it was opened: a change made while it is
// read gives the file another stamp than this one.
struct StampedBytes {
  std::string Bytes;
  FileStamp Stamp;
};
StampedBytes ReadStampedFileBytes(const std::string& path, std::size_t most = SIZE_MAX);

// The stamp of the regular file at the path, links followed; none when there
// is no regular file there.
std::optional<FileStamp> StampOfFile(const std::string& path);

// Replaces the file whole or not at all: writes a temporary file beside it and
// renames it over the old one. Throws SystemError "Cannot create file <path>"
// when no file can be made there, "Failed to Save Stream" when writing the
// bytes fails (disk full, a file size limit); the old file is then unchanged.
// Returns the stamp of the new file, taken from the file written, so that no
// other writer can come between.
FileStamp WriteFileReplacing(const std::string& path, const std::string& bytes);

}  // namespace files

#pragma once
// File access with the system's error texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace files {

// Paths in the messages are converted to our texts (text::PathToText) and
// shortened like any quoted value (text::ShortForMessage).

// The whole file as bytes, or its first `most` bytes: a device or a pipe may
// never end. Throws SystemError "Cannot open file <path>" when it cannot be
// opened, "Failed to Load Stream" when a read fails after that.
std::string ReadFileBytes(const std::string& path, std::size_t most = SIZE_MAX);

// Replaces the file whole or not at all: writes a temporary file beside it and
// renames it over the old one. Throws SystemError "Cannot create file <path>"
// when no file can be made there, "Failed to Save Stream" when writing the
// bytes fails (disk full, a file size limit); the old file is then unchanged.
void WriteFileReplacing(const std::string& path, const std::string& bytes);

}  // namespace files

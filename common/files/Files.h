#pragma once
// File access with the system's error texts.
#include <string>
#include <vector>

namespace files {

// The whole file as bytes; throws SystemError "Cannot open file <path>".
std::string ReadFileBytes(const std::string& path);

// Replaces the file whole or not at all: writes a temporary file beside it and
// renames it over the old one. Throws SystemError "Cannot create file <path>"
// when it cannot; the old file is then unchanged.
void WriteFileReplacing(const std::string& path, const std::string& bytes);

}  // namespace files

#pragma once
// "Read Data": a growth data file is taken as it is, byte for byte with its
// line breaks, up to its end or up to a character 26 (the old end-of-file
// mark), whichever comes first.
#include <cstddef>
#include <string>

// The largest fit (501 rows of 101 values) is far below this; a text box of
// tens of megabytes freezes the window for many seconds.
constexpr std::size_t kGrowthDataMostBytes = 2'097'152;

// Throws SystemError "Cannot open file <path>" when it cannot be read, and
// "The file <path> holds more than 2,097,152 bytes ..." when more than
// kGrowthDataMostBytes come before any character 26 (this also ends a device
// or a pipe that never ends).
std::string ReadGrowthDataFile(const std::string& path);

#pragma once
// "Read Data": a growth data file is taken as it is, byte for byte with its
// line breaks, up to its end or up to a character 26 (the old end-of-file
// mark), whichever comes first.
#include <string>

// Throws SystemError "Cannot open file <path>" when it cannot be read.
std::string ReadGrowthDataFile(const std::string& path);

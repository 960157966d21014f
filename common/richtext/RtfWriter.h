#pragma once
// Lines of cp1252 text to an RTF document, one paragraph per line.
#include <string>
#include <vector>

namespace richtext {

// Every line, the last one included, ends with \par; RtfToLines gives the
// same lines back (no lines give a document without paragraphs).
std::string LinesToRtf(const std::vector<std::string>& lines);

}  // namespace richtext

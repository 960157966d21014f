#pragma once
// RTF documents to the plain text of their paragraphs.
#include <string>
#include <string_view>
#include <vector>

namespace richtext {

// True when the bytes begin with "{\rtf".
bool IsRtf(std::string_view bytes);

// The lines of an RTF document as a user sees them: one per paragraph (\par,
// \line, \sect and \page end one); an empty line after the last break is no
// line. Tables, pictures, {\*...} groups and the like give no text. \'hh
// bytes are kept as they are (cp1252 documents read exactly; other code
// pages keep their bytes); \uN becomes its cp1252 byte or '?'. A truncated
// or damaged document gives the text read up to the damage.
std::vector<std::string> RtfToLines(std::string_view document);

}  // namespace richtext

#pragma once
// Plain text to its lines.
#include <string>
#include <string_view>
#include <vector>

namespace richtext {

// Lines end with CR, LF or CR LF; an empty line after the last line end is no
// line, and NUL bytes at the very end (as some editors write) are dropped.
// Byte for byte otherwise: data whose rules classify bytes (the growth data)
// are split by this alone, without DecodePlainText.
std::vector<std::string> PlainTextToLines(std::string_view text);

}  // namespace richtext

#pragma once
// Our texts are bytes of code page 1252.
#include <string>
#include <string_view>

namespace richtext {

// The cp1252 byte of a Unicode character, or '?' when the code page has none
// (code points 0x80 to 0x9F included: cp1252 uses those bytes for others).
char Cp1252FromUnicode(long codePoint);

// The text as UTF-8, the encoding of this platform's file names. The five
// bytes that the code page leaves free keep their own code (C1 controls).
std::string Utf8FromCp1252(std::string_view cp1252);

}  // namespace richtext

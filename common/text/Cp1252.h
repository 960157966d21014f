#pragma once
// Our texts are bytes of code page 1252.
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The Unicode character of a cp1252 byte. The five bytes that the code page
// leaves free (81, 8D, 8F, 90, 9D) become the C1 controls of the same code;
// Cp1252FromUnicode turns those into '?', so a caller that needs the bytes
// back keeps them itself (vcl's FromQt does).
char16_t UnicodeFromCp1252(unsigned char byte);

// The cp1252 byte of a Unicode character, or '?' when the code page has none
// (code points 0x80 to 0x9F included: cp1252 uses those bytes for others).
char Cp1252FromUnicode(long codePoint);

// Valid UTF-8 decoded to cp1252, one byte per character; nullopt when the
// bytes are not valid UTF-8 (overlong forms and surrogates included).
std::optional<std::string> Cp1252FromUtf8(std::string_view utf8);

// A file path as it goes into a message: file names are UTF-8 on this
// platform; a path that is not valid UTF-8 is taken byte for byte.
std::string PathToText(std::string_view path);

// The text as UTF-8, the encoding of this platform's file names. The five
// bytes that the code page leaves free become C1 controls, which
// Cp1252FromUtf8 reads back as '?'.
std::string Utf8FromCp1252(std::string_view cp1252);

}  // namespace text

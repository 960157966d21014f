#pragma once
// Our texts are bytes of code page 1252.

namespace richtext {

// The cp1252 byte of a Unicode character, or '?' when the code page has none
// (code points 0x80 to 0x9F included: cp1252 uses those bytes for others).
char Cp1252FromUnicode(long codePoint);

}  // namespace richtext

#pragma once
// Plain text as a Linux editor writes it, to our cp1252 bytes.
#include <string>

namespace richtext {

// UTF-16 with a byte-order mark (either byte order) and text that is valid
// UTF-8 (with or without a byte-order mark) become cp1252, each character its
// cp1252 byte or '?' where the code page has none; a UTF-16 character whose
// surrogate has no partner, or a last odd byte, becomes '?'. Other text comes
// back byte for byte (an ASCII text is the same in every reading).
std::string DecodePlainText(std::string bytes);

}  // namespace richtext

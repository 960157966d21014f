/*
 * Detects how plain text is encoded, by a byte-order mark or by its content. UTF-16 is converted
 * here; UTF-8 is handed to text::Cp1252FromUtf8. When that gives no result, the bytes are kept as
 * they are, taken to be cp1252 already.
 */
#include "common/richtext/PlainTextDecoding.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "common/text/Cp1252.h"

namespace richtext {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

unsigned char Byte(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// Reads 16-bit units in the given byte order. A high surrogate followed by a low one becomes one
// code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which cp1252 lacks, so
// '?'.
std::string Utf16ToCp1252(std::string_view s, bool bigEndian) {
  const auto unit = [&](std::size_t i) -> long {
    return bigEndian ? (Byte(s, i) << 8) | Byte(s, i + 1) : (Byte(s, i + 1) << 8) | Byte(s, i);
  };
  std::string out;
  out.reserve(s.size() / 2 + 1);
  std::size_t i = 0;
  for (; i + 1 < s.size(); i += 2) {
    const long u = unit(i);
    // A pair needs four bytes from i, hence i + 3 < size.
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < s.size()) {
      const long low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        out.push_back(text::Cp1252FromUnicode(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00)));
        // Together with the loop's own step, this passes over both units of the pair.
        i += 2;
        continue;
      }
    }
    // A surrogate without its partner becomes '?' instead of being looked up.
    out.push_back(u >= 0xD800 && u <= 0xDFFF ? '?' : text::Cp1252FromUnicode(u));
  }
  // A single byte left over cannot form a unit.
  if (i < s.size()) out.push_back('?');
  return out;
}

bool AllAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string DecodePlainText(std::string bytes) {
  const std::string_view s(bytes);
  // The two UTF-16 marks are checked before the UTF-8 one; the rest of the text is read in that
  // byte order.
  if (s.starts_with("\xFF\xFE")) return Utf16ToCp1252(s.substr(2), false);
  if (s.starts_with("\xFE\xFF")) return Utf16ToCp1252(s.substr(2), true);
  if (s.starts_with(kUtf8Mark)) {
    // The mark is no text, whatever follows it.
    const std::string_view rest = s.substr(kUtf8Mark.size());
    if (auto decoded = text::Cp1252FromUtf8(rest)) return std::move(*decoded);
    // Not valid UTF-8 after the mark: the bytes come back unchanged, without the mark.
    return std::string(rest);
  }
  // ASCII, the bulk of what is read, needs no copy.
  if (AllAscii(s)) return bytes;
  if (auto decoded = text::Cp1252FromUtf8(s)) return std::move(*decoded);
  // Neither ASCII nor valid UTF-8: the bytes are taken to be cp1252 already.
  return bytes;
}

}  // namespace richtext

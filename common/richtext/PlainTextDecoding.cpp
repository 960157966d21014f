#include "common/richtext/PlainTextDecoding.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "common/richtext/Cp1252.h"

namespace richtext {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

unsigned char Byte(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// The length of the UTF-8 sequence at `i` and its code point, or 0 when the
// bytes there are no valid sequence (overlong forms and surrogates included).
std::size_t Utf8Sequence(std::string_view s, std::size_t i, long& codePoint) {
  const unsigned char lead = Byte(s, i);
  std::size_t length = 0;
  long min = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80, codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (s.size() - i < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = Byte(s, i + k);
    if ((next & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
  return length;
}

bool IsValidUtf8(std::string_view s) {
  long ignored = 0;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8Sequence(s, i, ignored);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string Utf8ToCp1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  long codePoint = 0;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8Sequence(s, i, codePoint);
    out.push_back(Cp1252FromUnicode(codePoint));
    i += n;
  }
  return out;
}

std::string Utf16ToCp1252(std::string_view s, bool bigEndian) {
  const auto unit = [&](std::size_t i) -> long {
    return bigEndian ? (Byte(s, i) << 8) | Byte(s, i + 1) : (Byte(s, i + 1) << 8) | Byte(s, i);
  };
  std::string out;
  out.reserve(s.size() / 2 + 1);
  std::size_t i = 0;
  for (; i + 1 < s.size(); i += 2) {
    const long u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < s.size()) {
      const long low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        out.push_back(Cp1252FromUnicode(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00)));
        i += 2;
        continue;
      }
    }
    out.push_back(u >= 0xD800 && u <= 0xDFFF ? '?' : Cp1252FromUnicode(u));
  }
  if (i < s.size()) out.push_back('?');
  return out;
}

bool AllAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string DecodePlainText(std::string bytes) {
  const std::string_view s(bytes);
  if (s.starts_with("\xFF\xFE")) return Utf16ToCp1252(s.substr(2), false);
  if (s.starts_with("\xFE\xFF")) return Utf16ToCp1252(s.substr(2), true);
  if (s.starts_with(kUtf8Mark)) {
    // The mark is no text, whatever follows it.
    const std::string_view rest = s.substr(kUtf8Mark.size());
    return IsValidUtf8(rest) ? Utf8ToCp1252(rest) : std::string(rest);
  }
  // ASCII, the bulk of what is read, needs no copy.
  if (AllAscii(s) || !IsValidUtf8(s)) return bytes;
  return Utf8ToCp1252(s);
}

}  // namespace richtext

/*
 * Converts text between cp1252 bytes, Unicode code points and UTF-8. The 27 pairs of kHighBlock
 * serve both directions: Cp1252FromUnicode searches them, and HighBytes folds them at compile time
 * into the 32-slot kHighBytes for the byte-to-Unicode direction. Cp1252FromUtf8 walks its input
 * with NextCodePoint and maps each code point, and PathToText falls back to the raw bytes when
 * that decoding fails.
 */
#include "common/text/Cp1252.h"

#include <array>
#include <utility>

namespace text {

namespace {

// The characters that cp1252 puts at 0x80 to 0x9F.
constexpr std::array<std::pair<long, unsigned char>, 27> kHighBlock{{
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85},
    {0x2020, 0x86}, {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A},
    {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92},
    {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
    {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
    {0x017E, 0x9E}, {0x0178, 0x9F},
}};

// Unicode of the bytes 0x80 to 0x9F, worked out once from the block above.
constexpr std::array<char16_t, 32> HighBytes() {
  std::array<char16_t, 32> table{};
  // Each slot starts as its own byte, a C1 control; the 27 listed bytes are then overwritten,
  // which leaves exactly the five free bytes as controls.
  for (int b = 0; b < 32; ++b) table[b] = static_cast<char16_t>(0x80 + b);
  for (const auto& [unicode, byte] : kHighBlock) table[byte - 0x80] = static_cast<char16_t>(unicode);
  return table;
}
constexpr std::array<char16_t, 32> kHighBytes = HighBytes();

// The code point of the UTF-8 sequence at `at`, which is moved past it; -1
// for a sequence that is not valid UTF-8.
long NextCodePoint(std::string_view s, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(s[at++]);
  if (lead < 0x80) return lead;
  int more = 0;
  long cp = 0;
  long least = 0;  // below this the sequence is overlong
  // Leads 0xC0 and 0xC1 could only start overlong forms, and leads from 0xF5 on give code points
  // past 0x10FFFF, so they fail below, as do stray continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1, cp = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2, cp = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3, cp = lead & 0x07, least = 0x10000;
  } else {
    return -1;
  }
  for (int i = 0; i < more; ++i) {
    if (at >= s.size()) return -1;
    const auto b = static_cast<unsigned char>(s[at]);
    if ((b & 0xC0) != 0x80) return -1;
    // Example: C3 A9 starts with cp 0x03, then 0x03 << 6 | 0x29 gives 0xE9.
    cp = cp << 6 | (b & 0x3F);
    ++at;
  }
  // E0 80 80 decodes to 0, below least 0x800, so it is rejected as overlong.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

}  // namespace

char Cp1252FromUnicode(long codePoint) {
  if ((codePoint >= 0 && codePoint < 0x80) || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<char>(static_cast<unsigned char>(codePoint));
  }
  for (const auto& [unicode, byte] : kHighBlock) {
    if (unicode == codePoint) return static_cast<char>(byte);
  }
  return '?';
}

std::optional<std::string> Cp1252FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    const long cp = NextCodePoint(utf8, at);
    // One bad sequence rejects the whole text; no partial result is returned.
    if (cp < 0) return std::nullopt;
    out.push_back(Cp1252FromUnicode(cp));
  }
  return out;
}

std::string PathToText(std::string_view path) {
  if (auto decoded = Cp1252FromUtf8(path)) return std::move(*decoded);
  return std::string(path);
}

char16_t UnicodeFromCp1252(unsigned char byte) {
  // Only 0x80 to 0x9F differ; elsewhere the byte and the code point are equal.
  return byte >= 0x80 && byte < 0xA0 ? kHighBytes[byte - 0x80] : char16_t{byte};
}

std::string Utf8FromCp1252(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  for (const char c : cp1252) {
    const auto byte = static_cast<unsigned char>(c);
    const long code = UnicodeFromCp1252(byte);
    // A char16_t code never exceeds 0xFFFF, so three bytes suffice; 0xE9 becomes C3 A9.
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return out;
}

}  // namespace text

/*
 * Maps between Unicode code points and cp1252 bytes in both directions with one table for the 0x80
 * to 0x9F block. Every other byte stands for the code point of the same number, so only that block
 * needs a lookup.
 */
#include "common/richtext/Cp1252.h"

#include <array>
#include <utility>

namespace richtext {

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

}  // namespace

// A code point that is negative, in 0x80 to 0x9F, or above 0xFF is found only through the table
// search below, else it gives '?'.
char Cp1252FromUnicode(long codePoint) {
  if ((codePoint >= 0 && codePoint < 0x80) || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<char>(static_cast<unsigned char>(codePoint));
  }
  for (const auto& [unicode, byte] : kHighBlock) {
    if (unicode == codePoint) return static_cast<char>(byte);
  }
  return '?';
}

// Each byte is first looked up in the table; a byte the table does not name keeps its own value as
// its code point. That code is then written as UTF-8.
std::string Utf8FromCp1252(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  for (const char c : cp1252) {
    const auto byte = static_cast<unsigned char>(c);
    long code = byte;
    for (const auto& [unicode, high] : kHighBlock) {
      if (high == byte) code = unicode;
    }
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      // The three-byte form covers code points up to 0xFFFF.
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return out;
}

}  // namespace richtext

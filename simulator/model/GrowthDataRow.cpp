#include "simulator/model/GrowthDataRow.h"

#include <algorithm>
#include <array>

#include "common/text/Text.h"

namespace {

bool IsNumberChar(char c) { return ClassifyGrowthChar(static_cast<unsigned char>(c)) == GrowthCharClass::Number; }

// Position of the first character from `from` on that is not a number
// character; the end of the text counts as one.
std::size_t TokenEnd(std::string_view s, std::size_t from) {
  std::size_t i = std::min(from, s.size());
  while (i < s.size() && IsNumberChar(s[i])) ++i;
  return i;
}

// What follows the character at `end`, which is dropped.
std::string_view After(std::string_view s, std::size_t end) {
  return end + 1 < s.size() ? s.substr(end + 1) : std::string_view();
}

}  // namespace

namespace {

constexpr GrowthCharClass ClassOf(unsigned char c) {
  if ((c >= '0' && c <= '9') || c == '.') return GrowthCharClass::Number;
  if (c <= 32) return GrowthCharClass::Blank;
  if (c >= 127) return GrowthCharClass::Separator;
  switch (c) {
    case '"': case '\'': case '+': case ',': case ':': case ';':
    case '<': case '>': case '?': case '_': case '`': case '~':
      return GrowthCharClass::Separator;
    default:
      return GrowthCharClass::Invalid;
  }
}

// Every row byte is classified, often twice: once from a table.
constexpr auto kClasses = [] {
  std::array<GrowthCharClass, 256> table{};
  for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = ClassOf(static_cast<unsigned char>(c));
  return table;
}();

}  // namespace

GrowthCharClass ClassifyGrowthChar(unsigned char c) { return kClasses[c]; }

bool HasInvalidGrowthChar(std::string_view row) {
  return std::any_of(row.begin(), row.end(), [](char c) {
    return ClassifyGrowthChar(static_cast<unsigned char>(c)) == GrowthCharClass::Invalid;
  });
}

GrowthRowTokens SplitGrowthRow(std::string_view row, std::size_t maxValues) {
  GrowthRowTokens tokens;
  const std::size_t timeEnd = TokenEnd(row, 0);
  tokens.Time = row.substr(0, timeEnd);
  std::string_view remainder = text::TrimmedView(After(row, timeEnd));
  while (!remainder.empty()) {
    if (tokens.Values.size() == maxValues) {
      tokens.MoreValues = true;
      break;
    }
    const std::size_t end = TokenEnd(remainder, tokens.Values.empty() ? 0 : 1);
    tokens.Values.push_back(text::TrimmedView(remainder.substr(0, end)));
    remainder = text::TrimmedView(After(remainder, end));
  }
  return tokens;
}

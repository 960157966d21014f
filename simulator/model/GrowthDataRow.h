#pragma once
// One row of growth data: a time followed by measured values. The row's
// bytes fall into four classes; number characters make up the tokens,
// blanks and separators end them, and a single invalid character makes the
// whole row invalid (no signs, exponents or words: a header line of column
// names is rejected).
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

enum class GrowthCharClass { Number, Blank, Separator, Invalid };

// Digits and '.' are number characters, codes 0 to 32 blanks,
// " ' + , : ; < > ? _ ` ~ and every code from 127 up separators, the rest
// invalid.
GrowthCharClass ClassifyGrowthChar(unsigned char c);

bool HasInvalidGrowthChar(std::string_view row);

// Views into the row that was split.
struct GrowthRowTokens {
  std::string_view Time;
  std::vector<std::string_view> Values;
  bool MoreValues = false;  // the row goes on beyond maxValues values
};

// Splits a trimmed, non-empty row without converting anything. The time
// ends at the first character that is not a number character, which is
// dropped. Each value ends likewise, but a value after the first begins with
// whatever character stands first, so a second separator (or a blank before
// a separator) is left at the front of the next token, which then fails to
// convert. Tokens and remainders are trimmed; a token may be empty.
// Splitting stops after `maxValues` values.
GrowthRowTokens SplitGrowthRow(std::string_view row,
                               std::size_t maxValues = std::numeric_limits<std::size_t>::max());

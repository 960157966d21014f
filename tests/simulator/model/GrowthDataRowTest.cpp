/*
 * Checks how each byte of a growth data row is classed and how a row is split into a time token
 * and value tokens, with an optional limit on the values taken.
 */
#include "simulator/model/GrowthDataRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(GrowthDataRowTest, EveryByteFallsIntoItsClass) {
  const std::string separators = "\"'+,:;<>?_`~";
  const std::string invalid = "!#$%&()*-/=@[\\]^{|}";
  for (int c = 0; c < 256; ++c) {
    const auto b = static_cast<unsigned char>(c);
    // Digits and '.' are numbers, codes up to 32 are blanks, codes from 127 up and the listed
    // punctuation are separators, and all else, letters included, is invalid.
    GrowthCharClass expected = GrowthCharClass::Invalid;
    if ((c >= '0' && c <= '9') || c == '.') expected = GrowthCharClass::Number;
    else if (c <= 32) expected = GrowthCharClass::Blank;
    else if (c >= 127 || separators.find(static_cast<char>(c)) != std::string::npos)
      expected = GrowthCharClass::Separator;
    EXPECT_EQ(ClassifyGrowthChar(b), expected) << c;
  }
  for (char c : invalid) EXPECT_EQ(ClassifyGrowthChar(static_cast<unsigned char>(c)), GrowthCharClass::Invalid) << c;
  for (char c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(ClassifyGrowthChar(static_cast<unsigned char>(c)), GrowthCharClass::Invalid);
  for (char c = 'a'; c <= 'z'; ++c) EXPECT_EQ(ClassifyGrowthChar(static_cast<unsigned char>(c)), GrowthCharClass::Invalid);
}

TEST(GrowthDataRowTest, OneInvalidCharacterAnywhereMakesTheRowInvalid) {
  struct Case {
    const char* Row;
    bool Invalid;
  };
  const Case cases[] = {
      {"1\t2.5\t3", false}, {"1,2;3", false},  {"1 \xE9 2", false}, {"Time Value", true},
      {"1 -2", true},       {"1 2e3", true},   {"1 2 (3)", true},   {"1 2/3", true},
  };
  // A minus sign, an exponent letter, parentheses or a slash each make a row invalid, while 0xE9
  // is a separator and passes.
  for (const Case& c : cases) EXPECT_EQ(HasInvalidGrowthChar(c.Row), c.Invalid) << c.Row;
}

TEST(GrowthDataRowTest, SplitsTheTimeAndTheValues) {
  struct Case {
    const char* Row;
    std::string Time;
    std::vector<std::string_view> Values;
  };
  const Case cases[] = {
      {"10", "10", {}},
      {"10 1.25", "10", {"1.25"}},
      {"1\t0.2\t0.3\t0.25", "1", {"0.2", "0.3", "0.25"}},
      {"1, 2, 3", "1", {"2", "3"}},
      {"1,2;3:4", "1", {"2", "3", "4"}},
      {"1    2     3", "1", {"2", "3"}},
      {"1.5\xA0" "2", "1.5", {"2"}},  // every code from 127 up separates
      // A later value keeps its first character, whatever it is.
      {"1 2 +5", "1", {"2", "+5"}},
      {"1 2 ,5", "1", {"2", ",5"}},
      // A blank before a separator, or two separators: a token that fails.
      {"1 ,2", "1", {"", "2"}},
      {"1,,2", "1", {"", "2"}},
      {"1 2 , 3", "1", {"2", ",", "3"}},
      {"1 2,,3", "1", {"2", ",3"}},
      {",1 2", "", {"1", "2"}},
      {"1,", "1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Row);
    // A run of blanks or a single separator ends a token, and the next token takes its first
    // character whatever its class, so "+5" and ",5" stay whole; a blank before a separator, or a
    // separator at the start, yields an empty token, and a trailing separator adds no value.
    const GrowthRowTokens t = SplitGrowthRow(c.Row);
    EXPECT_EQ(t.Time, c.Time);
    EXPECT_EQ(t.Values, c.Values);
    EXPECT_FALSE(t.MoreValues);
  }
}

TEST(GrowthDataRowTest, SplittingStopsAfterTheLimit) {
  // With a limit of 2, two values are taken and MoreValues tells whether a third follows.
  const GrowthRowTokens t = SplitGrowthRow("0 1 2 3", 2);
  EXPECT_EQ(t.Values, (std::vector<std::string_view>{"1", "2"}));
  EXPECT_TRUE(t.MoreValues);
  EXPECT_FALSE(SplitGrowthRow("0 1 2", 2).MoreValues);
}

}  // namespace

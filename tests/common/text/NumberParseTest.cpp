/*
 * Checks StrToInt and StrToFloat and their Try forms: which texts they accept and with what value,
 * and that a rejected text leaves the output untouched. A rejected text must also make the
 * throwing form raise SystemError quoting it exactly. Further tests check that only the given
 * decimal separator is read and that FloatToStr's text reads back to the same text. The last test
 * holds StrToFloat to std::strtold on random decimals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "common/text/Text.h"

namespace {

FormatSettings Point() { return FormatSettings{'.', ","}; }
FormatSettings Comma() { return FormatSettings{',', "."}; }

// Leading zeros and a '+' are allowed, and int32 sets the limits; -2147483648 is written as
// -2147483647 - 1 because the literal 2147483648 does not fit int.
TEST(StrToInt, AcceptsSignAndDecimalDigitsWithin32Bits) {
  struct Case {
    const char* text;
    std::int32_t want;
  } cases[] = {
      {"0", 0},           {"42", 42},          {"-7", -7},
      {"+7", 7},          {"007", 7},          {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},        {"-0", 0},
      {"00000000000000000000001", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::StrToInt(c.text), c.want) << c.text;
    // v starts at 99, a value no case expects, so the check below proves that TryStrToInt wrote
    // it.
    std::int32_t v = 99;
    EXPECT_TRUE(text::TryStrToInt(c.text, v));
    EXPECT_EQ(v, c.want);
  }
}

// Whitespace, hex, exponents, grouping and values outside int32 are all refused; 2147483648 and
// -2147483649 are each one past a limit.
TEST(StrToInt, RejectsEverythingElseWithTheExactText) {
  const char* bad[] = {"",    " ",   "-",   "+",     "1 ",          " 1",          "1.0", "1e3",
                       "0x10", "$10", "--1", "+-1",  "2147483648",  "-2147483649", "99999999999999999999",
                       "1,000", "abc", "3a",  "\xef\xbc\x91"};
  for (const char* s : bad) {
    std::int32_t v = 99;
    EXPECT_FALSE(text::TryStrToInt(s, v)) << s;
    // A failed parse must leave v as it was.
    EXPECT_EQ(v, 99) << s;
    try {
      text::StrToInt(s);
      ADD_FAILURE() << "no error for '" << s << "'";
    } catch (const SystemError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(s) + "' is not a valid integer value");
    }
  }
}

// A point with digits on one side only is enough ('5.', '.5'). An exponent too small for long
// double gives 0 instead of an error, and zero with a huge exponent is still 0.
TEST(StrToFloat, AcceptsDecimalNotationWithOptionalExponent) {
  struct Case {
    const char* text;
    long double want;
  } cases[] = {
      {"0", 0},         {"12", 12},         {"-2.5", -2.5L},     {"+2.5", 2.5L},   {"5.", 5},
      {".5", 0.5L},     {"1e3", 1000},      {"1E-3", 0.001L},    {"1.5E+2", 150},  {"-0", 0},
      {"007.25", 7.25L}, {"1e-5000", 0},    {"1e4000", 1e4000L},
      {"0.1", 0.1L},    // read at full long double precision
      {"0e99999999999999999999", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::StrToFloat(c.text, Point()), c.want) << c.text;
  }
}

// Unlike underflow, overflow past long double's range ('1e5000') is an error; names of non-finite
// values, hex floats, suffixes and leading tabs are refused too.
TEST(StrToFloat, RejectsEverythingElseWithTheExactText) {
  const char* bad[] = {"",       " ",      ".",      "-",       "1 ",   " 1",    "1.2.3", "1,5",
                       "1e",     "1e+",    "e5",     "1e5.5",   "0x1p3", "inf",  "-INF",  "nan",
                       "1e5000", "-1e99999999999999999999",    "1,000", "--1",  "1.5f",  "\t2"};
  for (const char* s : bad) {
    long double v = 99;
    EXPECT_FALSE(text::TryStrToFloat(s, Point(), v)) << s;
    EXPECT_EQ(v, 99) << s;
    try {
      text::StrToFloat(s, Point());
      ADD_FAILURE() << "no error for '" << s << "'";
    } catch (const SystemError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(s) + "' is not a valid floating point value");
    }
  }
}

TEST(StrToFloat, UsesOnlyTheGivenDecimalSeparator) {
  EXPECT_EQ(text::StrToFloat("2,5", Comma()), 2.5L);
  EXPECT_EQ(text::StrToFloat("-1,5E-2", Comma()), -0.015L);
  long double v = 0;
  // With Comma the point is refused, and Comma's '.' thousand separator is not skipped in
  // '1.000,5' either.
  EXPECT_FALSE(text::TryStrToFloat("2.5", Comma(), v));
  EXPECT_FALSE(text::TryStrToFloat("1.000,5", Comma(), v));
}

// The check is on the text, not the value: writing, reading and writing again must give the same
// string, with either separator.
TEST(StrToFloat, ReadsBackWhatFloatToStrWrites) {
  const long double values[] = {0.1L, 1.0L / 3, 45.1f, -2.5e-10L, 1e15L, 123456789012345678.0L, 0.0001L};
  for (const FormatSettings& fs : {Point(), Comma()}) {
    for (long double v : values) {
      const std::string s = text::FloatToStr(v, fs);
      EXPECT_EQ(text::FloatToStr(text::StrToFloat(s, fs), fs), s);
    }
  }
}

}  // namespace

namespace {

// Decimals of up to 19 digits take a short way; it must give exactly the
// correctly rounded value of the full conversion, halfway cases included.
TEST(StrToFloat, ShortDecimalsGiveTheCorrectlyRoundedValue) {
  // A fixed seed makes the 20000 inputs the same on every run.
  std::mt19937_64 random(11);
  for (int n = 0; n < 20000; ++n) {
    // digits runs from 1 to 20, so some inputs are longer than the 19 digits of the short way and
    // take the full conversion.
    const int digits = 1 + static_cast<int>(random() % 20);
    // point runs from 0 to digits: at 0 no point is written, and at digits the loop ends before
    // reaching it, so both give an integer.
    const int point = static_cast<int>(random() % (digits + 1));
    std::string s;
    for (int i = 0; i < digits; ++i) {
      if (i == point && i > 0) s += '.';
      s += static_cast<char>('0' + random() % 10);
    }
    // std::strtold is the reference for the correctly rounded value.
    const long double want = std::strtold(s.c_str(), nullptr);
    EXPECT_EQ(text::StrToFloat(s, Point()), want) << s;
    EXPECT_EQ(text::StrToFloat("-" + s, Point()), -want) << s;
  }
  // Fixed cases at and across the 19-digit edge: 9999999999999999999 has 19 digits, while
  // 1844674407370955161.5 and 12345678901234567890 have 20.
  for (const char* s : {"9999999999999999999", "0.1", "0.15", "4.35", "1844674407370955161.5", "12345678901234567890"})
    EXPECT_EQ(text::StrToFloat(s, Point()), std::strtold(s, nullptr)) << s;
  // The sign of a negative zero must survive the conversion.
  EXPECT_TRUE(std::signbit(text::StrToFloat("-0.0", Point())));
}

}  // namespace

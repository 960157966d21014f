/*
 * Pins down the text that FloatToStr, IntToStr and IntToStrGrouped produce. FloatToStr gives at
 * most 15 significant digits with no trailing zeros, a capital E form at the ends of the range,
 * the decimal separator taken from FormatSettings, and names for infinities and NaN.
 * IntToStrGrouped puts whatever ThousandSeparator string is set between groups of three. Each
 * table is run against fixed expected strings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/text/Text.h"

namespace {

// The first field is the decimal separator and the second the thousand separator: Point gives '.'
// and ',', and Comma the reverse.
FormatSettings Point() { return FormatSettings{'.', ","}; }
FormatSettings Comma() { return FormatSettings{',', "."}; }

struct FloatCase {
  long double value;
  const char* point;  // with "." as decimal separator
};

TEST(FloatToStr, GeneralFormat) {
  const FloatCase cases[] = {
      {0, "0"},
      {-0.0L, "0"},
      {1, "1"},
      {-12, "-12"},
      {100, "100"},
      {2.5L, "2.5"},
      {-0.75L, "-0.75"},
      {1.0L / 3, "0.333333333333333"},
      {2.0L / 3, "0.666666666666667"},
      {0.1, "0.1"},  // the double's error is below 15 digits
      {123456.789, "123456.789"},
      // Exponent notation below 0.0001 and from 1E15 on.
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {0.00001, "1E-5"},
      {0.000015, "1.5E-5"},
      {-2.5e-10, "-2.5E-10"},
      {999999999999999.0L, "999999999999999"},
      {1e15, "1E15"},
      {-1e15, "-1E15"},
      {1.5e20, "1.5E20"},
      {123456789012345678.0L, "1.23456789012346E17"},
      {1e300, "1E300"},
      {1e-300, "1E-300"},
      {1e4000L, "1E4000"},
      // Rounding to 15 digits can move the value across a limit.
      {999999999999999.9L, "1E15"},
      {0.0000999999999999999999L, "0.0001"},
      {9.99999999999999999e-5L, "0.0001"},
      {0.29999999999999999L, "0.3"},
  };
  // The expected text is also streamed as the failure message, so a failing row names itself.
  for (const FloatCase& c : cases) {
    EXPECT_EQ(text::FloatToStr(c.value, Point()), c.point) << c.point;
  }
}

// A float widened to long double keeps the float's binary error, and 15 digits are enough to show
// it: 45.1f is really 45.0999984741211..., so the text is not '45.1'.
TEST(FloatToStr, FloatsShowTheirOwnDigits) {
  const FloatCase cases[] = {
      {45.1f, "45.0999984741211"},
      {0.1f, "0.100000001490116"},
      {0.29f, "0.28999999165535"},
      {1.5f, "1.5"},
      {-3.3f, "-3.29999995231628"},
      {1e-5f, "9.99999974737875E-6"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(text::FloatToStr(c.value, Point()), c.point) << c.point;
  }
}

TEST(FloatToStr, UsesTheGivenDecimalSeparator) {
  struct Case {
    long double value;
    const char* comma;
  } cases[] = {
      {2.5L, "2,5"}, {1000, "1000"}, {0.0001, "0,0001"}, {1.5e-5, "1,5E-5"}, {45.1f, "45,0999984741211"},
  };
  // Comma's '.' thousand separator never appears: 1000 stays '1000', so FloatToStr does not group.
  for (const auto& c : cases) EXPECT_EQ(text::FloatToStr(c.value, Comma()), c.comma);
}

TEST(FloatToStr, NonFiniteValuesHaveNames) {
  const long double inf = std::numeric_limits<long double>::infinity();
  EXPECT_EQ(text::FloatToStr(inf, Point()), "INF");
  EXPECT_EQ(text::FloatToStr(-inf, Point()), "-INF");
  EXPECT_EQ(text::FloatToStr(std::numeric_limits<long double>::quiet_NaN(), Point()), "NAN");
}

// The largest and the smallest positive long double both come out in exponent form, rounded to 15
// significant digits; the exponents go past 4900 in size.
TEST(FloatToStr, ExtremesOfLongDouble) {
  EXPECT_EQ(text::FloatToStr(std::numeric_limits<long double>::max(), Point()), "1.18973149535723E4932");
  EXPECT_EQ(text::FloatToStr(std::numeric_limits<long double>::denorm_min(), Point()), "3.64519953188247E-4951");
}

// int64 min is included because its magnitude has no positive int64 counterpart.
TEST(IntToStr, PlainDecimal) {
  EXPECT_EQ(text::IntToStr(0), "0");
  EXPECT_EQ(text::IntToStr(-12), "-12");
  EXPECT_EQ(text::IntToStr(1234567), "1234567");
  EXPECT_EQ(text::IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// A separator may be empty or several bytes long; the cases show it is inserted between groups
// exactly as given.
TEST(IntToStrGrouped, GroupsOfThreeWithTheLocaleSeparator) {
  struct Case {
    std::int64_t value;
    const char* separator;
    const char* want;
  } cases[] = {
      {0, ",", "0"},
      {999, ",", "999"},
      {1000, ",", "1,000"},
      {-12345, ",", "-12,345"},
      {-123, ",", "-123"},
      {1234567, ".", "1.234.567"},
      {100000, "", "100000"},
      {1234567, "\xe2\x80\xaf", "1\xe2\x80\xaf" "234\xe2\x80\xaf" "567"},
      {std::numeric_limits<std::int64_t>::min(), ",", "-9,223,372,036,854,775,808"},
  };
  for (const auto& c : cases) {
    // fs starts from the default FormatSettings, and only the thousand separator is set.
    FormatSettings fs;
    fs.ThousandSeparator = c.separator;
    EXPECT_EQ(text::IntToStrGrouped(c.value, fs), c.want);
  }
}

}  // namespace

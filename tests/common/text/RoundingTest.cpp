/*
 * Checks RoundHalfEven and Trunc, which turn a long double into int64. An exact half goes to the
 * even neighbour and any other value to the nearest one, while Trunc drops the fraction toward
 * zero. Both clamp to the int64 limits instead of failing, and NaN gives 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/text/Text.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// 4503599627370497.5 is 2^52 + 1.5; of its neighbours ...497 and ...498, the even ...498 wins.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    long double x;
    std::int64_t want;
  } cases[] = {
      {2.5L, 2},   {3.5L, 4},   {0.5L, 0},   {1.5L, 2},    {-0.5L, 0},  {-1.5L, -2},
      {-2.5L, -2}, {2.49L, 2},  {2.51L, 3},  {-2.51L, -3}, {0.0L, 0},   {-0.0L, 0},
      {7.0L, 7},   {1e18L, 1000000000000000000LL},
      {4503599627370497.5L, 4503599627370498LL},  // beyond double's precision
  };
  // The cast to double is only for the failure message; the rounding sees the full long double.
  for (const Case& c : cases) EXPECT_EQ(text::RoundHalfEven(c.x), c.want) << static_cast<double>(c.x);
}

TEST(RoundHalfEven, ProductsFormedInExtendedPrecision) {
  // 0.15 and 0.35 held as 64-bit floats are just below the decimal values; in
  // extended precision the product by 10 stays below the half.
  const double a = 0.15;
  const double b = 0.35;
  // Had the product been exactly 1.5 or 3.5, half-even would give 2 and 4; 1 and 3 show it stayed
  // below the half.
  EXPECT_EQ(text::RoundHalfEven(static_cast<long double>(a) * 10), 1);
  EXPECT_EQ(text::RoundHalfEven(static_cast<long double>(b) * 10), 3);
}

// 9223372036854775806.5 rounds to its even neighbour, which fits; a value that rounds to 2^63 no
// longer fits and clamps to kMax.
TEST(RoundHalfEven, SaturatesAndNeverFailsOnHugeOrNonFinite) {
  const long double inf = std::numeric_limits<long double>::infinity();
  struct Case {
    long double x;
    std::int64_t want;
  } cases[] = {
      {inf, kMax},
      {-inf, kMin},
      {std::numeric_limits<long double>::quiet_NaN(), 0},
      {1e30L, kMax},
      {-1e30L, kMin},
      {9223372036854775808.0L, kMax},        // 2^63
      {9223372036854775807.5L, kMax},        // rounds up to 2^63
      {9223372036854775806.5L, 9223372036854775806LL},
      {-9223372036854775808.0L, kMin},       // -2^63 itself fits
      {-9223372036854775809.0L, kMin},
      {std::numeric_limits<long double>::max(), kMax},
  };
  for (const Case& c : cases) EXPECT_EQ(text::RoundHalfEven(c.x), c.want);
}

// 9223372036854775807.5 truncates to kMax itself, so only 1e300 and infinity test the upward
// clamp.
TEST(Trunc, GoesTowardZeroAndSaturates) {
  struct Case {
    long double x;
    std::int64_t want;
  } cases[] = {
      {2.9L, 2},
      {-2.9L, -2},
      {0.99L, 0},
      {-0.99L, 0},
      {9223372036854775807.5L, kMax},
      {1e300L, kMax},
      {-1e300L, kMin},
      {std::numeric_limits<long double>::infinity(), kMax},
      {std::numeric_limits<long double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(text::Trunc(c.x), c.want);
}

}  // namespace

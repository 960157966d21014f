/*
 * Checks the generator's arithmetic, reseeding and clock source against fixed numbers. Below
 * advances the state first and returns the high 32 bits of the new state times n. Reseed replaces
 * the state with whatever its clock callback returns.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "common/random/RandomGenerator.h"

namespace {

TEST(RandomGenerator, StartsAtZeroAndGivesTheKnownSequence) {
  RandomGenerator g;
  // A default-built generator must start from state 0 so that the sequence below is reproducible.
  EXPECT_EQ(g.State, 0u);
  struct Draw {
    std::uint32_t n;
    std::uint32_t value;
    std::uint32_t state;
  } draws[] = {
      {100, 0, 1u},
      {100, 3, 134775814u},
      {100, 86, 3698175007u},
      {100, 20, 870078620u},
      {100, 27, 1172187917u},
      {4294967295u, 2884733761u, 2884733762u},  // the 64-bit product must not be cut
      {0, 0, 1368768587u},                      // n = 0 still advances the state
      {1, 0, 694906232u},
  };
  // Draws run in order on one generator, so each row depends on the state left by the row before
  // it.
  for (const Draw& d : draws) {
    // Example: the second draw moves the state to 134775814, and 134775814 × 100 = 13477581400,
    // whose high 32-bit word is 3.
    EXPECT_EQ(g.Below(d.n), d.value);
    EXPECT_EQ(g.State, d.state);
  }
}

TEST(RandomGenerator, ReseedTakesTheClockValue) {
  RandomGenerator g;
  g.Below(10);
  int calls = 0;
  // The clock is a callback, so the test can supply a fixed time and count how often it is called.
  g.Reseed([&] {
    ++calls;
    return 43200000u;  // noon
  });
  EXPECT_EQ(calls, 1);
  // Reseed takes the clock value unchanged as the new state.
  EXPECT_EQ(g.State, 43200000u);
  EXPECT_EQ(g.Below(1000), 377u);
  EXPECT_EQ(g.Below(1000), 428u);
  EXPECT_EQ(g.Below(360), 277u);
}

TEST(RandomGenerator, RealClockIsMillisecondsSinceUtcMidnight) {
  using namespace std::chrono;
  // Milliseconds in one day, so the value taken modulo it runs from 0 to 86399999.
  constexpr long long kDay = 86400000;
  const long long before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % kDay;
  const std::uint32_t got = MillisecondsSinceMidnightUtc();
  const long long after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % kDay;
  EXPECT_LT(got, static_cast<std::uint32_t>(kDay));
  // The reference times are only compared when both fall on the same UTC day.
  if (after >= before) {  // not across midnight
    EXPECT_GE(static_cast<long long>(got), before);
    EXPECT_LE(static_cast<long long>(got), after);
  }
}

}  // namespace

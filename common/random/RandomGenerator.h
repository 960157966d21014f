#pragma once
// The one pseudo-random generator: a 32-bit linear congruential state.
#include <cstdint>
#include <functional>

class RandomGenerator {
 public:
  std::uint32_t State = 0;

  // Advances the state (state * 134775813 + 1 mod 2^32) and returns the upper
  // 32 bits of state * n: a number from 0 to n - 1 (0 when n is 0).
  std::uint32_t Below(std::uint32_t n);

  // Sets the state to the clock's milliseconds since midnight, UTC.
  void Reseed(const std::function<std::uint32_t()>& millisecondsSinceMidnight);
};

// The real clock for Reseed.
std::uint32_t MillisecondsSinceMidnightUtc();

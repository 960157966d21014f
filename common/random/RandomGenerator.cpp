/*
 * Steps a 32-bit linear congruential state, scales it into a range, and gives the UTC time of day
 * as a seed.
 */
#include "common/random/RandomGenerator.h"

#include <chrono>

std::uint32_t RandomGenerator::Below(std::uint32_t n) {
  State = State * 134775813u + 1u;  // unsigned: wraps modulo 2^32
  // The 64-bit product keeps this exact: a new State of 2^31 with n 10 gives 5.
  return static_cast<std::uint32_t>((std::uint64_t{State} * n) >> 32);
}

void RandomGenerator::Reseed(const std::function<std::uint32_t()>& millisecondsSinceMidnight) {
  State = millisecondsSinceMidnight();
}

std::uint32_t MillisecondsSinceMidnightUtc() {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  constexpr long long kDay = 24LL * 60 * 60 * 1000;
  return static_cast<std::uint32_t>(((ms % kDay) + kDay) % kDay);
}

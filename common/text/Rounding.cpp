// Float to integer conversions that never overflow.
#include <cmath>
#include <limits>

#include "common/text/Text.h"

namespace text {
namespace {

// 2^63 is exact in long double; every whole value below it fits in int64.
constexpr long double kTwo63 = 9223372036854775808.0L;

std::int64_t Saturate(long double whole) {
  if (whole >= kTwo63) return std::numeric_limits<std::int64_t>::max();
  if (whole < -kTwo63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(whole);
}

}  // namespace

std::int64_t RoundHalfEven(long double x) {
  if (std::isnan(x)) return 0;
  if (std::isinf(x)) return Saturate(x);
  // x - trunc(x) is exact, so the half test is exact too; no rounding mode
  // is relied on.
  long double t = std::trunc(x);
  long double frac = x - t;
  long double step = x < 0 ? -1.0L : 1.0L;
  long double afrac = std::fabs(frac);
  if (afrac > 0.5L) {
    t += step;
  } else if (afrac == 0.5L && std::fmod(t, 2.0L) != 0) {
    t += step;
  }
  return Saturate(t);
}

std::int64_t Trunc(long double x) {
  if (std::isnan(x)) return 0;
  return Saturate(std::trunc(x));
}

}  // namespace text

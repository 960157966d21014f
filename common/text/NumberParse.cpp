// Strict text-to-number conversions with the system's error texts.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "common/text/MessageText.h"
#include "common/text/Text.h"

namespace text {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of "[sign] digits [separator digits] [(e|E) [sign] digits]".
struct FloatSyntax {
  bool negative = false;
  std::string_view whole;
  std::string_view fraction;
  bool exponentNegative = false;
  std::string_view exponent;
};

bool SplitFloat(std::string_view s, char separator, FloatSyntax& out) {
  std::size_t i = 0;
  auto digits = [&]() {
    std::size_t b = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return s.substr(b, i - b);
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) out.negative = (s[i++] == '-');
  out.whole = digits();
  if (i < s.size() && s[i] == separator) {
    ++i;
    out.fraction = digits();
  }
  if (out.whole.empty() && out.fraction.empty()) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) out.exponentNegative = (s[i++] == '-');
    out.exponent = digits();
    if (out.exponent.empty()) return false;
  }
  return i == s.size();
}

// Decimal exponent of the leading non-zero digit, saturated; used only to
// tell overflow from underflow when the conversion is out of range.
long long LeadingExponent(const FloatSyntax& f) {
  constexpr long long kCap = 1000000000LL;
  long long e = 0;
  for (char c : f.exponent) e = std::min(kCap, e * 10 + (c - '0'));
  if (f.exponentNegative) e = -e;
  std::size_t w = f.whole.find_first_not_of('0');
  if (w != std::string_view::npos) return e + static_cast<long long>(f.whole.size() - w) - 1;
  std::size_t z = f.fraction.find_first_not_of('0');
  return e - static_cast<long long>(z == std::string_view::npos ? 0 : z) - 1;
}

// Up to 19 digits without an exponent: the digits as a whole number and one
// division by a power of ten are both exact in extended precision, so the
// quotient is the correctly rounded value that the full conversion gives,
// several times faster (growth data are mostly such numbers).
bool ParseShortDecimal(const FloatSyntax& f, long double& out) {
  constexpr std::size_t kMaxDigits = 19;  // 10^19 - 1 < 2^64
  if (!f.exponent.empty() || f.whole.size() + f.fraction.size() > kMaxDigits) return false;
  std::uint64_t digits = 0;
  for (char c : f.whole) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  for (char c : f.fraction) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  long double scale = 1;
  for (std::size_t i = 0; i < f.fraction.size(); ++i) scale *= 10;
  out = static_cast<long double>(digits) / scale;
  return true;
}

bool ParseFloat(std::string_view s, char separator, long double& out) {
  FloatSyntax f;
  if (!SplitFloat(s, separator, f)) return false;
  if (long double v = 0; ParseShortDecimal(f, v)) {
    out = f.negative ? -v : v;
    return true;
  }
  std::string plain(f.whole.empty() ? std::string_view("0") : f.whole);
  if (!f.fraction.empty()) {
    plain.push_back('.');
    plain += f.fraction;
  }
  if (!f.exponent.empty()) {
    plain += f.exponentNegative ? "e-" : "e";
    plain += f.exponent;
  }
  long double v = 0;
  auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  if (res.ptr != plain.data() + plain.size()) return false;
  if (res.ec == std::errc::result_out_of_range) {
    if (LeadingExponent(f) > 0) return false;  // too large for any float
    v = 0;                                       // too small: it is zero
  } else if (res.ec != std::errc()) {
    return false;
  }
  if (!std::isfinite(v)) return false;
  out = f.negative ? -v : v;
  return true;
}

}  // namespace

bool TryStrToInt(std::string_view s, std::int32_t& out) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = (s[i++] == '-');
  if (i == s.size()) return false;
  std::int64_t v = 0;
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return false;
    v = v * 10 + (s[i] - '0');
    if (v > kLimit) return false;
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<std::int32_t>::max()) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

std::int32_t StrToInt(std::string_view s) {
  std::int32_t v = 0;
  if (!TryStrToInt(s, v)) throw SystemError("'" + ShortForMessage(s) + "' is not a valid integer value");
  return v;
}

bool TryStrToFloat(std::string_view s, const FormatSettings& fs, long double& out) {
  return ParseFloat(s, fs.DecimalSeparator, out);
}

long double StrToFloat(std::string_view s, const FormatSettings& fs) {
  long double v = 0;
  if (!TryStrToFloat(s, fs, v)) {
    throw SystemError("'" + ShortForMessage(s) + "' is not a valid floating point value");
  }
  return v;
}

}  // namespace text

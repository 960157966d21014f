// Numbers to text: the general format and whole numbers.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "common/text/Text.h"

namespace text {
namespace {

constexpr int kPrecision = 15;

// The value rounded to kPrecision significant digits: digits without trailing
// zeros and the decimal exponent of the first one (value = d.ddd x 10^exp).
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal ToDecimal(long double magnitude) {
  char buf[64];
  // Precision kPrecision - 1 after the point gives kPrecision significant digits, rounded by
  // to_chars; 999999999999999.9 becomes 1.00000000000000e+15.
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                           kPrecision - 1);
  // "d.dddddddddddddde[+-]x": read the digits whatever the point looks like.
  Decimal d;
  const char* p = buf;
  const char* end = res.ptr;
  while (p < end && *p != 'e') {
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    ++p;
  }
  if (p < end) {
    ++p;
    bool negative = (p < end && *p == '-');
    if (p < end && (*p == '-' || *p == '+')) ++p;
    int e = 0;
    // The sign was consumed above, so from_chars reads only the exponent digits.
    std::from_chars(p, end, e);
    d.exponent = negative ? -e : e;
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string Scientific(const Decimal& d, char separator) {
  std::string r(1, d.digits[0]);
  if (d.digits.size() > 1) {
    r.push_back(separator);
    // Every digit after the first goes behind the separator: digits "15" with exponent -5 give
    // "1.5E-5".
    r.append(d.digits, 1);
  }
  r.push_back('E');
  r += std::to_string(d.exponent);
  return r;
}

std::string Fixed(const Decimal& d, char separator) {
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    std::string r = "0";
    r.push_back(separator);
    // Example: 0.00123 has digits "123" and exponent -3, so two zeros follow "0.", giving
    // "0.00123".
    r.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    r += d.digits;
    return r;
  }
  const int whole = d.exponent + 1;
  // Example: 1200 has digits "12", exponent 3 and whole 4, so two zeros are appended; 12.5 (digits
  // "125", exponent 1) splits after two digits.
  if (n <= whole) return d.digits + std::string(static_cast<std::size_t>(whole - n), '0');
  std::string r = d.digits.substr(0, static_cast<std::size_t>(whole));
  r.push_back(separator);
  r.append(d.digits, static_cast<std::size_t>(whole));
  return r;
}

}  // namespace

std::string FloatToStr(long double value, const FormatSettings& fs) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";  // -0 too
  const Decimal d = ToDecimal(std::fabs(value));
  // The exponent is taken after rounding, so 999999999999999.9 rounds to "1" with exponent 15 and
  // prints "1E15".
  std::string body = (d.exponent < -4 || d.exponent >= kPrecision)
                         ? Scientific(d, fs.DecimalSeparator)
                         : Fixed(d, fs.DecimalSeparator);
  return value < 0 ? "-" + body : body;
}

std::string IntToStr(std::int64_t value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string IntToStrGrouped(std::int64_t value, const FormatSettings& fs) {
  const std::string plain = IntToStr(value);
  // The minus sign is copied as is and left out of the grouping count.
  const std::size_t start = value < 0 ? 1 : 0;
  const std::size_t count = plain.size() - start;
  std::string r = plain.substr(0, start);
  for (std::size_t i = 0; i < count; ++i) {
    // A separator goes before each digit that leaves a multiple of three digits; -12345 has count
    // 5, so it comes at i = 2: "-12,345".
    if (i > 0 && (count - i) % 3 == 0) r += fs.ThousandSeparator;
    r.push_back(plain[start + i]);
  }
  return r;
}

}  // namespace text

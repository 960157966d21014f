#pragma once
// The system's text and number rules.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/text/FormatSettings.h"
#include "common/text/SystemError.h"

namespace text {

// Removes the characters with codes 0 to 32 from both ends.
std::string Trim(std::string_view s);
// The same, as a part of `s`: no copy of a long line.
std::string_view TrimmedView(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Case folding of the ASCII letters only; other bytes stay as they are.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
bool SameText(std::string_view a, std::string_view b);

// Nearest integer, halves to the even one; saturates at the int64 limits,
// NaN gives 0.
std::int64_t RoundHalfEven(long double x);
// Toward zero, saturating like RoundHalfEven.
std::int64_t Trunc(long double x);

// The general number format: at most 15 significant digits, no trailing zeros,
// no separator for whole values, exponent notation below 0.0001 and from 1E15
// on ("1E15", "1.5E-5", "-2.5E-10"). A float passed in shows its own digits:
// FloatToStr(45.1f) is "45.0999984741211". "INF", "-INF" and "NAN" for the
// non-finite values.
std::string FloatToStr(long double value, const FormatSettings& fs);

// Whole number in decimal, no grouping ("-12").
std::string IntToStr(std::int64_t value);
// Whole number with the locale's digit grouping ("1,000", "-12,345").
std::string IntToStrGrouped(std::int64_t value, const FormatSettings& fs);

// Strict conversions. Failures throw SystemError with exactly
// "'<text>' is not a valid integer value" or
// "'<text>' is not a valid floating point value".
// Integer: optional sign and decimal digits, within 32 bits.
std::int32_t StrToInt(std::string_view s);
bool TryStrToInt(std::string_view s, std::int32_t& out);
// Float: optional sign, digits with at most one decimal separator, optional
// exponent; finite results only.
long double StrToFloat(std::string_view s, const FormatSettings& fs);
bool TryStrToFloat(std::string_view s, const FormatSettings& fs, long double& out);

}  // namespace text

// Trimming and ASCII-only case folding.
#include <algorithm>

#include "common/text/Text.h"

namespace text {
namespace {

// The unsigned cast keeps bytes from 0x80 on out of the trimmed set; space, tab, CR, LF and NUL
// are all in it.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string TrimLeft(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && IsTrimmed(s[b])) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && IsTrimmed(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

std::string_view TrimmedView(std::string_view s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && IsTrimmed(s[b])) ++b;
  while (e > b && IsTrimmed(s[e - 1])) --e;
  // When every byte is trimmed, the loops meet at b == e and an empty view results.
  return s.substr(b, e - b);
}

// Trim copies the view, so the trimming rule lives in TrimmedView alone.
std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }

std::string UpperCase(std::string_view s) {
  std::string r(s);
  std::transform(r.begin(), r.end(), r.begin(), Upper);
  return r;
}

std::string LowerCase(std::string_view s) {
  std::string r(s);
  std::transform(r.begin(), r.end(), r.begin(), Lower);
  return r;
}

bool SameText(std::string_view a, std::string_view b) {
  // Folding keeps every length, so different sizes can never match; bytes outside A-Z and a-z must
  // be exactly equal.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace text

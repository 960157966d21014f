/*
 * Tokenizes RTF with a single position into the input. Each Next call skips line-end bytes,
 * returns one token and moves past it. ReadControl handles everything after a backslash, and
 * SkipBytes moves the position over \bin data. Token views point into the input, so the input must
 * outlive the tokens.
 */
#include "common/richtext/RtfLexer.h"

#include <algorithm>
#include <limits>

namespace richtext {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpecial(char c) { return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n' || c == '\0'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

RtfToken RtfLexer::Next() {
  while (pos_ < input_.size()) {
    const char c = input_[pos_];
    // These bytes are skipped wherever they appear, so a token never starts with one.
    if (c == '\r' || c == '\n' || c == '\0') {
      ++pos_;
      continue;
    }
    RtfToken token;
    if (c == '{') {
      ++pos_;
      token.kind = RtfToken::Kind::GroupOpen;
    } else if (c == '}') {
      ++pos_;
      token.kind = RtfToken::Kind::GroupClose;
    } else if (c == '\\') {
      token = ReadControl();
    } else {
      // The current byte is none of the special ones, so every Text run holds at least one byte.
      const std::size_t start = pos_;
      while (pos_ < input_.size() && !IsSpecial(input_[pos_])) ++pos_;
      token.kind = RtfToken::Kind::Text;
      token.text = input_.substr(start, pos_ - start);
    }
    return token;
  }
  // End also comes back for every later call, since the position stays at the input's end.
  return RtfToken{};
}

RtfToken RtfLexer::ReadControl() {
  ++pos_;  // the backslash
  RtfToken token;
  // End is returned with the position already at the input's end.
  if (pos_ >= input_.size()) return token;  // a lone backslash at the end

  const char c = input_[pos_];
  if (IsLetter(c)) {
    const std::size_t start = pos_;
    while (pos_ < input_.size() && IsLetter(input_[pos_])) ++pos_;
    token.kind = RtfToken::Kind::ControlWord;
    token.word = input_.substr(start, pos_ - start);

    bool negative = false;
    // A '-' counts as a sign only before a digit; otherwise it stays for the next token as text.
    if (pos_ + 1 < input_.size() && input_[pos_] == '-' && IsDigit(input_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    if (pos_ < input_.size() && IsDigit(input_[pos_])) {
      // Saturate instead of overflowing; a hostile file may carry any number of digits.
      constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
      std::int64_t value = 0;
      while (pos_ < input_.size() && IsDigit(input_[pos_])) {
        // Capped at 2^31, one above the 32-bit maximum, so that a negated value can still reach
        // the minimum. "\x-2147483648" gives exactly INT32_MIN; any larger magnitude clamps to the
        // maximum or the minimum.
        value = std::min(kLimit + 1, value * 10 + (input_[pos_] - '0'));
        ++pos_;
      }
      if (negative) value = -value;
      token.hasParameter = true;
      token.parameter = static_cast<std::int32_t>(std::clamp<std::int64_t>(
          value, std::numeric_limits<std::int32_t>::min(), kLimit));
    }
    // At most one space is taken; a second space is text.
    if (pos_ < input_.size() && input_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
    return token;
  }

  // Passes over the symbol's own byte.
  ++pos_;
  if (c == '\'') {
    // Two hex digits must follow the quote; "\'4" at the input's end is dropped along with the
    // rest of the input.
    if (pos_ + 2 > input_.size()) {  // cut off inside the escape: drop it
      pos_ = input_.size();
      return RtfToken{};
    }
    const int high = HexValue(input_[pos_]);
    const int low = HexValue(input_[pos_ + 1]);
    // For "\'zz" this fails: the token becomes the control symbol "'" and "zz" is read next as
    // text.
    if (high >= 0 && low >= 0) {
      pos_ += 2;
      token.kind = RtfToken::Kind::HexByte;
      token.byte = static_cast<unsigned char>(high * 16 + low);
      return token;
    }
  }
  token.kind = RtfToken::Kind::ControlSymbol;
  // A backslash before CR becomes the same paragraph symbol as one before LF.
  token.byte = (c == '\r') ? '\n' : static_cast<unsigned char>(c);
  return token;
}

void RtfLexer::SkipBytes(std::int64_t count) {
  if (count <= 0) return;
  // pos_ never passes the input's size, so this is not negative.
  const auto remaining = static_cast<std::int64_t>(input_.size() - pos_);
  // Taking the smaller count keeps the position within the input.
  pos_ += static_cast<std::size_t>(std::min(count, remaining));
}

}  // namespace richtext

#pragma once
// What a message box quotes. Laying out a box of megabytes freezes a program
// for minutes, so a message quotes at most the beginning of a value, name or
// path, and says how long the whole was.
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

constexpr std::size_t kQuotedLength = 100;    // of a value, name or path in a message
constexpr std::size_t kMessageLength = 1000;  // of a whole message

// The text itself when it has at most `keep` characters; else its first
// `keep` characters, "..." and " (N characters)", N being its length.
std::string ShortForMessage(std::string_view s, std::size_t keep = kQuotedLength);

// A file system path as a message quotes it: decoded to our text first, so
// that no character is cut in two and the length counts characters.
std::string PathForMessage(std::string_view path);

}  // namespace text

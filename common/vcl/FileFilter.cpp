/*
 * Turns the platform's filter string into Qt name filters. Split cuts it at '|' into alternating
 * description and pattern parts, and each pattern part is cut again at ';', trimmed and joined
 * with spaces. Description drops a trailing parenthesised list from the description so that the
 * real patterns can be appended.
 */
#include "common/vcl/FileFilter.h"

#include "common/text/Text.h"

namespace vcl {

namespace {

// Keeps empty pieces: "a||b" gives "a", "", "b", and an empty input gives one empty piece.
std::vector<std::string> Split(std::string_view s, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = s.find(sep, start);
    parts.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::string Description(std::string_view text) {
  std::string name = text::Trim(text);
  if (!name.empty() && name.back() == ')') {
    const std::size_t open = name.rfind('(');
    if (open != std::string::npos) name = text::TrimRight(name.substr(0, open));
  }
  return name;
}

}  // namespace

std::vector<std::string> QtNameFilters(std::string_view filter) {
  std::vector<std::string> out;
  if (filter.empty()) return out;
  const std::vector<std::string> parts = Split(filter, '|');
  // An odd last part that has no pattern part after it is ignored; for example "All|*.*|Extra"
  // gives only "All (*)".
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns;
    for (const std::string& p : Split(parts[i + 1], ';')) {
      std::string pattern = text::Trim(p);
      if (pattern.empty()) continue;
      if (pattern == "*.*") pattern = "*";
      if (!patterns.empty()) patterns += ' ';
      patterns += pattern;
    }
    if (patterns.empty()) continue;
    std::string name = Description(parts[i]);
    out.push_back(name.empty() ? "(" + patterns + ")" : name + " (" + patterns + ")");
  }
  return out;
}

}  // namespace vcl

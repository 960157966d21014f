#include "common/richtext/PlainTextLines.h"

#include <algorithm>

namespace richtext {

std::vector<std::string> PlainTextToLines(std::string_view text) {
  while (!text.empty() && text.back() == '\0') text.remove_suffix(1);

  // Counted first, so that the list is sized once (a CR LF counts twice:
  // the spare room is never touched).
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(std::count_if(text.begin(), text.end(),
                                                       [](char c) { return c == '\r' || c == '\n'; })) +
                1);
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace richtext

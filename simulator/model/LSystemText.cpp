/*
 * Parses an L-system's text piece by piece: the header name, the key = value lines, the closing
 * brace, the rule texts and the split of each rule at its last '='.
 */
#include "simulator/model/LSystemText.h"

#include <algorithm>

#include "common/text/Text.h"

namespace lsystem {

// "  Lsystem1 {" gives "Lsystem1". A lone "{" fails the size test, and so does " {" after
// trimming.
std::optional<std::string> ReadHeaderName(std::string_view line) {
  const std::string t = text::Trim(line);
  if (t.size() < 2 || t.back() != '{') return std::nullopt;
  return text::Trim(std::string_view(t).substr(0, t.size() - 1));
}

std::optional<std::string> ReadKeyValue(std::string_view line, std::string_view key) {
  const std::string t = text::Trim(line);
  const std::string_view tv = t;
  // The head is cut by length, not at '=': "Angle = 45" gives head "Angle" and value "45", while
  // "Angles=45" leaves "s=45" and fails.
  const std::string_view head = tv.substr(0, std::min(key.size(), tv.size()));
  if (text::LowerCase(text::Trim(head)) != key) return std::nullopt;
  const std::string rest = text::Trim(tv.substr(head.size()));
  if (rest.empty() || rest.front() != '=') return std::nullopt;
  std::string value = text::Trim(std::string_view(rest).substr(1));
  if (value.empty()) return std::nullopt;
  return value;
}

BraceSearch FindClosingBrace(std::vector<std::string>& lines) {
  const int count = static_cast<int>(lines.size());
  for (int n = 6; n <= count; ++n) {
    if (text::Trim(lines[n - 1]) == "}") return {n - 1, false};
  }
  if (text::Trim(lines.back()).empty()) {
    lines.back().assign(1, '}');  // assign(1, c) keeps GCC 12 from a false -Wrestrict
  } else {
    lines.emplace_back("}");
  }
  // When a blank last line became "}", LastLine is that brace line itself.
  return {count, true};
}

RuleTexts CollectRuleTexts(const std::vector<std::string>& lines, int lastLine) {
  RuleTexts r;
  int n = 6;
  for (; n <= lastLine; ++n) {
    std::string t = text::Trim(lines[n - 1]);
    if (text::UpperCase(t) == "ENDRULE") {
      r.HasEndRuleLine = true;
      // n moves past the ENDRULE line before the break, so the end-rule loop starts on the line
      // after it.
      ++n;
      break;
    }
    if (!t.empty() && t != "}") r.Rules.push_back(std::move(t));
  }
  if (!r.HasEndRuleLine) return r;
  for (; n <= lastLine; ++n) {
    std::string t = text::Trim(lines[n - 1]);
    if (!t.empty()) r.EndRules.push_back(std::move(t));
  }
  return r;
}

production SplitProduction(std::string_view textOfRule) {
  // Splitting at the last '=' turns "F=F[+F]=X" into "F=F[+F]" and "X".
  const std::size_t eq = textOfRule.rfind('=');
  if (eq == std::string_view::npos) return {};
  return {text::Trim(textOfRule.substr(0, eq)), text::Trim(textOfRule.substr(eq + 1))};
}

}  // namespace lsystem

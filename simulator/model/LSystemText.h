#pragma once
// Reading an L-system text: the header lines, the rule and end-rule texts and
// the split of a rule text into a production. Lines are numbered from 1.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/model/SimulationState.h"

namespace lsystem {

// Line 1: "Name{". The trimmed line must have at least 2 characters and end
// with '{'; the name is the trimmed text before it.
std::optional<std::string> ReadHeaderName(std::string_view line);

// Lines 2 to 5: "key = value". The first key.size() characters of the trimmed
// line, trimmed and lower-cased, must equal key; the rest, trimmed, must begin
// with '='; the value after it, trimmed, must not be empty.
std::optional<std::string> ReadKeyValue(std::string_view line, std::string_view key);

// The closing brace: the first line from line 6 on whose trimmed text is "}".
// Without one the editor's last line ends the L-system and the lines are
// repaired: a blank last line becomes "}", otherwise "}" is appended.
// Expects at least 6 lines.
struct BraceSearch {
  int LastLine = 0;  // the last line of the L-system
  bool Repaired = false;
};
BraceSearch FindClosingBrace(std::vector<std::string>& lines);

// The trimmed, non-empty texts of lines 6 to lastLine: rule texts up to the
// first ENDRULE line (any letter case), skipping lines that are "}", then the
// end-rule texts after it, where "}" counts as a text.
struct RuleTexts {
  std::vector<std::string> Rules;
  bool HasEndRuleLine = false;
  std::vector<std::string> EndRules;
};
RuleTexts CollectRuleTexts(const std::vector<std::string>& lines, int lastLine);

// Splits at the last '=': the trimmed text before and after it. A text with no
// '=' gives an empty production.
production SplitProduction(std::string_view text);

}  // namespace lsystem

#include "simulator/model/PlantGenerator.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/text/Text.h"

namespace plant {
namespace {

constexpr std::string_view kAlphabet = "IiAPpLF[]/\\+-^&";
constexpr char kAlphabetMessage[] = "is not in {I,i,A,P,p,L,F,[,],/,\\,+,-,^,&}";

bool IsOrgan(char c) {
  return c == 'A' || c == 'I' || c == 'i' || c == 'P' || c == 'p';
}
bool IsInternode(char c) { return c == 'I' || c == 'i'; }
bool InAlphabet(char c) { return kAlphabet.find(c) != std::string_view::npos; }

// What the walk needs to know before it starts, and the first faults.
struct Scan {
  std::size_t ForeignAt = 0;    // 1-based, 0 = none
  std::size_t UnmatchedAt = 0;  // 1-based, 0 = none
  std::size_t Organs = 0;
  std::size_t MaxDepth = 0;
};

Scan ScanString(std::string_view str) {
  Scan scan;
  std::size_t depth = 0;
  for (std::size_t j = 0; j < str.size(); ++j) {
    const char c = str[j];
    if (!InAlphabet(c)) {
      scan.ForeignAt = j + 1;
      break;
    }
    if (IsOrgan(c)) {
      ++scan.Organs;
    } else if (c == '[') {
      ++depth;
      scan.MaxDepth = std::max(scan.MaxDepth, depth);
    } else if (c == ']') {
      if (depth == 0 && scan.UnmatchedAt == 0) scan.UnmatchedAt = j + 1;
      if (depth > 0) --depth;
    }
  }
  return scan;
}

float Jitter(RandomGenerator& random) {
  return static_cast<float>(random.Below(5) * 0.01);
}

// The angle of the second of two internodes in a row inside a branch: it
// bends on, or back, by a twentieth of a degree.
float Bend(bool flag, float previous) { return flag && previous > 0 ? 0.05f : -0.05f; }

// The walk over an accepted string. The working tables are sized from the
// string: the path is never longer than the organ count, and the depth never
// passes the deepest '['. Returns the text of the main-stem message.
std::string Walk(SimulationState& s, std::string_view str, const Scan& scan) {
  std::vector<std::int32_t> pathNode(scan.Organs + 1, 0);  // positions 0..organs
  std::vector<std::int32_t> mainStem(scan.Organs + 1, 0);  // 1..organs
  std::vector<std::size_t> branchCount(scan.MaxDepth + 1, 0);  // depths 0..deepest
  std::size_t d = 0;     // bracket depth
  std::size_t path = 0;  // path length

  for (std::size_t j = 0; j < str.size(); ++j) {
    const char c = str[j];
    switch (c) {
      case '[':
        ++d;
        branchCount[d] = 0;
        s.TurnAngle = s.PitchAngle = s.RollAngle = 0;
        continue;
      case ']':
        --d;
        s.TurnAngle = s.PitchAngle = s.RollAngle = 0;
        path -= branchCount[d + 1];
        branchCount[d + 1] = 0;
        s.TurnFlag = s.PitchFlag = s.RollFlag = true;
        continue;
      case '+': s.TurnAngle += s.PetioleAngle; s.TurnFlag = true; continue;
      case '-': s.TurnAngle -= s.PetioleAngle; s.TurnFlag = true; continue;
      case '&': s.PitchAngle += s.PetioleAngle; s.PitchFlag = true; continue;
      case '^': s.PitchAngle -= s.PetioleAngle; s.PitchFlag = true; continue;
      case '\\': s.RollAngle += s.PetioleAngle; s.RollFlag = true; continue;
      case '/': s.RollAngle -= s.PetioleAngle; s.RollFlag = true; continue;
      default:
        break;
    }
    if (!IsOrgan(c)) continue;  // an L or F that follows no organ symbol

    const std::int32_t n = ++s.NodeCount;
    PlantNode& node = s.Nodes[n];
    ++path;
    pathNode[path] = n;
    ++branchCount[d];

    const bool nextIsOrgan = j + 1 < str.size() && IsOrgan(str[j + 1]);
    s.TurnFlag = s.TurnFlag && nextIsOrgan;
    s.PitchFlag = s.PitchFlag && nextIsOrgan;
    s.RollFlag = s.RollFlag && nextIsOrgan;

    if (d == 0) {
      mainStem[++s.MainStemCount] = n;
      s.TurnAngle = Jitter(s.Random);
      s.PitchAngle = Jitter(s.Random);
      s.RollAngle = Jitter(s.Random);
      node.Kind = c;
    } else {
      node.Kind = c == 'I' ? 'P' : c == 'i' ? 'p' : c;
      if (IsInternode(c) && j > 0 && IsInternode(str[j - 1])) {
        // str[j - 1] made node n - 1, so it exists.
        const PlantNode& previous = s.Nodes[n - 1];
        s.TurnAngle = Bend(s.TurnFlag, previous.Turn);
        s.PitchAngle = Bend(s.PitchFlag, previous.Pitch);
        s.RollAngle = Bend(s.RollFlag, previous.Roll);
      }
    }

    if (j + 1 < str.size() && str[j + 1] == 'L') {
      node.HasLeaf = true;
      ++j;
    } else if (j + 1 < str.size() && str[j + 1] == 'F') {
      node.HasFlower = true;
      ++j;
    }

    node.Parent = pathNode[path - 1];  // position 0 holds 0: no parent
    node.Turn = s.TurnAngle;
    node.Pitch = s.PitchAngle;
    node.Roll = s.RollAngle;
  }

  // Parents have lower numbers than their children, so one pass in number
  // order gives every node its depth on the path. Main-stem node k thereby
  // gets Level k. A node without a parent (node 1, or an organ of a leading
  // bracket group) starts a path of its own at Level 1.
  for (std::int32_t n = 1; n <= s.NodeCount; ++n) {
    PlantNode& node = s.Nodes[n];
    node.Level = node.Parent > 0 ? s.Nodes[node.Parent].Level + 1 : 1;
  }
  s.MaxLevel = 1;
  for (std::int32_t n = 2; n <= s.NodeCount; ++n) s.MaxLevel = std::max(s.MaxLevel, s.Nodes[n].Level);

  std::string stem = "MainStem = ";
  for (std::int32_t k = 1; k <= s.MainStemCount; ++k) {
    stem += ' ';
    stem += text::IntToStr(mainStem[k]);
  }
  return stem;
}

}  // namespace

std::string UnmatchedBracketMessage(std::size_t position) {
  return "The ']' at position " + text::IntToStr(static_cast<std::int64_t>(position)) +
         " closes no '['.";
}

GenerateResult GeneratePlant(SimulationState& s, GeneratorPort& port) {
  s.Busy = true;
  s.NodeCount = 0;
  s.MainStemCount = 0;
  s.MaxLevel = 0;
  // A copy: a window may change the state while a message box is open.
  const std::string str = s.DerivedString;
  std::string tree;
  tree.reserve(str.size() + 14);
  tree += "all string = ";
  tree += str;
  tree += '\n';
  port.SetTreeResultText(std::move(tree));

  const Scan scan = ScanString(str);
  if (scan.ForeignAt > 0) {
    port.ShowMessage(str[scan.ForeignAt - 1] + std::string(kAlphabetMessage));
    return {GenerateOutcome::ForeignCharacter, scan.ForeignAt};
  }
  if (scan.Organs > static_cast<std::size_t>(MaxNodes)) {
    port.ShowMessage("The String is too long.");
    return {GenerateOutcome::TooManyOrgans, 0};
  }
  if (scan.UnmatchedAt > 0) {
    port.ShowMessage(UnmatchedBracketMessage(scan.UnmatchedAt));
    return {GenerateOutcome::UnmatchedBracket, scan.UnmatchedAt};
  }

  for (std::size_t n = 1; n <= scan.Organs; ++n) {
    s.Nodes[n].HasLeaf = false;
    s.Nodes[n].HasFlower = false;
  }
  port.ShowMessage("nodes=" + text::IntToStr(static_cast<std::int64_t>(scan.Organs)));
  const std::string stem = Walk(s, str, scan);
  port.ShowMessage(stem);
  port.ShowMessage("All node = " + text::IntToStr(s.NodeCount));
  return {};
}

}  // namespace plant

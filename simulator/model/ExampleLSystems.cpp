/*
 * Builds the editor lines of seven example L-systems. Each kExamples entry gives the iteration
 * count, the axiom, the rules and the end rules as text. ExampleLSystemLines walks the entries in
 * order: it puts a blank line between examples and adds any comment lines that LinesBefore gives
 * for the index. AppendExample then writes each entry as a Plant block with a fixed Angle and
 * Diameter.
 */
#include "simulator/model/ExampleLSystems.h"

#include <initializer_list>
#include <utility>

namespace {

// Iterations is kept as text because it is written into the lines unchanged.
struct Example {
  const char* Iterations;
  const char* Axiom;
  std::initializer_list<const char*> Rules;
  std::initializer_list<const char*> EndRules;
};

// Three of the petiole rules carry a trailing blank on purpose: the examples
// are kept as users first met them.
const Example kExamples[] = {
    {"7",
     "I[-1][+2][/3][\\4]A",
     {"1=II[/IL][\\IL]II[/IL][\\IL]II[/IL][\\IL]A", "2=II[\\IL][/IL]II[\\IL][/IL]II[\\IL][/IL]A",
      "3=II[-IL][+IL]II[-IL][+IL]II[-IL][+IL]A", "4=II[+IL][-IL]II[+IL][-IL]II[+IL][-IL]A",
      "A=III[/IL][\\IL]II[/IL][\\IL]II[/IL][\\IL]IF"},
     {"1=I", "2=I", "3=I", "4=I"}},
    {"2",
     "I[-P]I[+B]I[\\P]I[/B]IA",
     {"P=IILILI[\\IL][/IL][-IL]IF ", "B=IILILILI[\\IL][/IL][+IL]IF", "A=I[-IF][+IF][\\IF][/IF]IFIA"},
     {"B=IF", "P=IF", "A=I[-IF][+IF][\\IF][/IF]IF"}},
    {"1",
     "I[-P]I[+B]I[\\P]I[/B]IA",
     {"P=IILILI[\\IL][/IL][-IL]IF ", "B=IILILILI[\\IL][/IL][+IL]IF"},
     {"B=IF", "P=IF", "A=I[-IF][+IF][\\IF][/IF]IF"}},
    {"1",
     "I[-P]I[+B]I[\\P]I[/B]IA",
     {"P=IIII[\\IL][/IL][-IL]IF ", "B=III[\\IL][/IL][+IL]IF"},
     {"B=IF", "P=IF", "A=I[-IF][+IF][\\IF][/IF]IF"}},
    {"1",
     "I[-IL][+IL]I[-III[\\IL][/IL][-IL]]I[+III[\\IL][/IL][+IL]]I[-III[\\IL][/IL][-IL]]"
     "I[+III[\\IL][/IL][+IL]]I[-III[\\IL][/IL][-IL]]I[+III[\\IL][/IL][+IL]]IF",
     {},
     {}},
    {"1",
     "IA",
     {"A=I[^IP]I[^^IP]I[^^^IP]I[^^^^IP]I[^^^^^IP]I[^^^^^^IP]I[^^^^^^^IP]I[^^^^^^^^IP]IIAII[IIIIF]",
      "P=I[/IL]"},
     {}},
    {"2", "I[-P][+P]A", {"P=IL[^IF]A", "A=I[-P][+P]IF"}, {}},
};

// Comment lines that stand before an example (by its index from 0).
std::vector<std::string> LinesBefore(int index) {
  // Indices follow kExamples from 0, so case 4 is the fifth entry, the one with no rules.
  switch (index) {
    case 4:
      return {"// Soybean"};
    case 5:
      // The trailing empty string puts a blank line between this comment and the Plant line.
      return {"// Spiral Leaf and Flower", ""};
    case 6:
      // The leading empty string adds a second blank line after the separator that
      // ExampleLSystemLines already writes before this example.
      return {"", "// New define Test"};
    default:
      return {};
  }
}

void AppendExample(std::vector<std::string>& lines, const Example& e) {
  // Every line inside the braces gets five spaces.
  const std::string indent(5, ' ');
  lines.push_back("Plant{");
  lines.push_back(indent + "Iterations=" + e.Iterations);
  lines.push_back(indent + "Angle=45");
  lines.push_back(indent + "Diameter=20");
  lines.push_back(indent + "Axiom=" + e.Axiom);
  for (const char* rule : e.Rules) lines.push_back(indent + rule);
  // The Endrule header appears only when there are end rules, so the last three examples have
  // none.
  if (e.EndRules.size() > 0) {
    lines.push_back(indent + "Endrule");
    for (const char* rule : e.EndRules) lines.push_back(indent + rule);
  }
  lines.push_back("}");
}

}  // namespace

std::vector<std::string> ExampleLSystemLines() {
  std::vector<std::string> lines;
  int index = 0;
  for (const Example& e : kExamples) {
    // A separator goes before every example but the first, so the text neither starts nor ends
    // with a blank line.
    if (index > 0) lines.push_back("");
    for (std::string& line : LinesBefore(index)) lines.push_back(std::move(line));
    AppendExample(lines, e);
    ++index;
  }
  return lines;
}

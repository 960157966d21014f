/*
 * Writes the plain-text syntax report. The head lists the iterations, angle, thickness, axiom and
 * the numbered rules and end rules. The full report joins that head with the derived string
 * between separator lines. Numbers are formatted with the given settings.
 */
#include "simulator/model/CompileReport.h"

#include "common/text/Text.h"

namespace lsystem {
namespace {

void AppendProductionLines(std::string& r, const char* label, const std::vector<production>& ps) {
  // Rules are numbered from 1, one to a line as label, number, predecessor, colon and successor,
  // for example "Rule 1 = F:FF".
  for (std::size_t k = 0; k < ps.size(); ++k) {
    r += label;
    r += text::IntToStr(static_cast<std::int64_t>(k + 1));
    r += " = ";
    r += ps[k].Predecessor;
    r += ':';
    r += ps[k].Successor;
    r += '\n';
  }
}

}  // namespace

std::string ComposeReportHead(std::int32_t iterations, double angle, double diameter,
                              const std::string& axiom, const std::vector<production>& rules,
                              const std::vector<production>& endRules, const FormatSettings& fs) {
  std::string r = "This is the result of syntax checked.\n";
  r += std::string(39, '-') + '\n';
  r += "Iteration = " + text::IntToStr(iterations) + '\n';
  r += "Direction = " + text::FloatToStr(angle, fs) + '\n';
  r += "Thickness = " + text::FloatToStr(diameter, fs) + '\n';
  r += "Axiom = " + axiom + '\n';
  AppendProductionLines(r, "Rule ", rules);
  AppendProductionLines(r, "EndRule ", endRules);
  return r;
}

void ComposeReport(std::string& report, std::string_view head, std::int32_t iterations,
                   std::string_view derived) {
  const std::string separator = std::string(29, '=') + '\n';
  const std::string result =
      "The Result String after running at " + text::IntToStr(iterations) + " iterations.\n";
  const std::string end = "End of Compiling\n";
  // The exact final length is summed first, counting the newline after the derived string, so that
  // one reserve covers every append below.
  const std::size_t length = head.size() + separator.size() + result.size() + derived.size() + 1 +
                             separator.size() + end.size();
  // The room of an earlier report is kept: writing pages again costs far less
  // than faulting fresh ones in.
  report.clear();
  report.reserve(length);
  report += head;
  report += separator;
  report += result;
  report += derived;
  report += '\n';
  report += separator;
  report += end;
}

}  // namespace lsystem

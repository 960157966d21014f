#include "simulator/model/LSystemCompiler.h"

#include <algorithm>
#include <limits>

#include "common/text/Text.h"
#include "simulator/model/BlockDerivation.h"
#include "simulator/model/CompileReport.h"
#include "simulator/model/DerivationPlan.h"
#include "simulator/model/LSystemText.h"

namespace lsystem {
namespace {

struct HeaderLineTexts {
  const char* Pass;
  const char* Error;
  const char* Message;
};

constexpr HeaderLineTexts kHeaderTexts[5] = {
    {"Header Pass.", "Error line 1 : \"Lsystem Head Name\", Such as Lsystem1 {",
     "Lsystem Error in line 1,\"Lsystem Name {\""},
    {"Iterations Pass.", "Error line 2 : \"Iterations=N\", Such as Iterations=3",
     "Iterations Error in line 2,\"Iterations=N\""},
    {"Angle Pass.", "Error line 3 : \"Angle=N\", Such as Angle=45",
     "Angle Error in line 3,\"Angle=N\""},
    {"Diameter Pass.", "Error line 4 : \"Diameter=N\", Such as Diameter=20",
     "Diameter Error in line 4,\"Diameter=N\""},
    {"Axiom Pass.", "Error line 5 : \"Axiom=String\", Such as Axiom=I[-IL][+IL]IF",
     "Axiom Error in line 5,\"Axiom=String\""},
};

// A parsed value stored in 64 bits. Past the double range it becomes an
// infinity, as with the masked overflow of the floating-point unit (a plain
// conversion would be undefined there).
double ToDouble(long double v) {
  // For example 1e400 parsed as a long double becomes +infinity here.
  if (v > std::numeric_limits<double>::max()) return std::numeric_limits<double>::infinity();
  if (v < -std::numeric_limits<double>::max()) return -std::numeric_limits<double>::infinity();
  return static_cast<double>(v);
}

// A slider position from a header value: rounded, halves to even, and held
// within 32 bits before the slider clamps it into its own range.
std::int32_t SliderPosition(double value) {
  // The slider works in tenths: angle 22.5 gives 225, and 2.25 gives 22.5, which rounds to 22. A
  // value such as 1e300 clamps to the int32 maximum.
  const std::int64_t r = text::RoundHalfEven(static_cast<long double>(value) * 10);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      r, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

class Compilation {
 public:
  Compilation(SimulationState& s, const FormatSettings& fs, CompilerPort& port,
              const RewriteLimits& limits)
      : s_(s), fs_(fs), port_(port), limits_(limits) {}

  CompileResult Run(std::vector<std::string> lines);

 private:
  // progress_ starts at -1, so the first call, Progress(0), always reaches the port. After that
  // the port is called only when the clamped percentage changes.
  void Progress(std::int64_t value) {
    const int shown = static_cast<int>(std::clamp<std::int64_t>(value, 0, 100));
    if (shown == progress_) return;
    progress_ = shown;
    port_.SetProgress(shown);
  }
  // The whole log is sent again each time, and the colour is reset to black before it.
  void Pass(int line) {
    port_.SetLogColor(LogColor::Black);
    log_ += kHeaderTexts[line - 1].Pass;
    log_ += '\n';
    port_.SetLogText(log_);
  }
  // The message box comes before the log turns red, so the user sees the message while the log
  // still shows its earlier state.
  CompileResult Fail(int line) {
    log_ += kHeaderTexts[line - 1].Error;
    log_ += '\n';
    port_.ShowMessage(kHeaderTexts[line - 1].Message);
    port_.SetLogColor(LogColor::Red);
    port_.SetLogText(log_);
    return Stop(CompileOutcome::HeaderError, line);
  }
  CompileResult Stop(CompileOutcome outcome, int line = 0) {
    port_.SetCursor(CompilerCursor::Default);
    return {outcome, line};
  }
  // A conversion error adds nothing to the log and leaves its colour as it was. It shows only the
  // error text.
  CompileResult ConversionFailed(const SystemError& e, int line) {
    port_.SetCursor(CompilerCursor::Default);
    port_.ShowError(e.what());
    return {CompileOutcome::ConversionError, line};
  }
  CompileResult ReadHeader(const std::vector<std::string>& lines, bool& ok);
  CompileResult RewriteStopped(RewriteStatus status, const std::string& where);

  SimulationState& s_;
  const FormatSettings& fs_;
  CompilerPort& port_;
  const RewriteLimits& limits_;
  std::string log_;
  int progress_ = -1;
};

CompileResult Compilation::ReadHeader(const std::vector<std::string>& lines, bool& ok) {
  ok = false;
  const auto name = ReadHeaderName(lines[0]);
  if (!name) return Fail(1);
  port_.SetSystemName(*name);
  Pass(1);

  auto value = ReadKeyValue(lines[1], "iterations");
  if (!value) return Fail(2);
  try {
    s_.Iterations = text::StrToInt(*value);
  } catch (const SystemError& e) {
    return ConversionFailed(e, 2);
  }
  Pass(2);

  value = ReadKeyValue(lines[2], "angle");
  if (!value) return Fail(3);
  try {
    s_.LsysAngle = ToDouble(text::StrToFloat(*value, fs_));
  } catch (const SystemError& e) {
    return ConversionFailed(e, 3);
  }
  port_.SetTrackBar10Position(SliderPosition(s_.LsysAngle));
  Pass(3);

  value = ReadKeyValue(lines[3], "diameter");
  if (!value) return Fail(4);
  try {
    s_.LsysDiameter = ToDouble(text::StrToFloat(*value, fs_));
  } catch (const SystemError& e) {
    return ConversionFailed(e, 4);
  }
  port_.SetTrackBar20Position(SliderPosition(s_.LsysDiameter));
  Pass(4);

  value = ReadKeyValue(lines[4], "axiom");
  if (!value) return Fail(5);
  // The axiom is kept as text, with no check of its symbols.
  s_.Axiom = *value;
  Pass(5);
  ok = true;
  return {};
}

CompileResult Compilation::RewriteStopped(RewriteStatus status, const std::string& where) {
  // Every status other than TooLong is reported as too much work.
  if (status == RewriteStatus::TooLong) {
    port_.ShowMessage("The derived string would grow past " +
                      text::IntToStr(static_cast<std::int64_t>(limits_.MaxLength)) +
                      " symbols at " + where + ". Compiling stopped.");
    return Stop(CompileOutcome::TooLong);
  }
  port_.ShowMessage("The rewriting would take too long; it was stopped at " + where +
                    ". Compiling stopped.");
  return Stop(CompileOutcome::TooMuchWork);
}

CompileResult Compilation::Run(std::vector<std::string> lines) {
  port_.SetCursor(CompilerCursor::Hourglass);
  Progress(0);
  port_.SetReportText("L-system Results");
  if (lines.size() < 6) {
    port_.ShowMessage("Incorrect L-system, Please Enter L-system Code.");
    return Stop(CompileOutcome::TooFewLines);
  }

  bool headerOk = false;
  const CompileResult header = ReadHeader(lines, headerOk);
  if (!headerOk) return header;

  const BraceSearch brace = FindClosingBrace(lines);
  // lines is Run's own copy, so the repaired lines reach the editor only through this call.
  if (brace.Repaired) port_.SetEditorLines(lines);

  const RuleTexts texts = CollectRuleTexts(lines, brace.LastLine);
  if (texts.Rules.size() > MaxRules || texts.EndRules.size() > MaxRules) {
    // When both lists are too long, only the rule count is reported.
    const bool rules = texts.Rules.size() > MaxRules;
    const std::size_t n = rules ? texts.Rules.size() : texts.EndRules.size();
    port_.ShowMessage(std::string(rules ? "Too many rules: " : "Too many end rules: ") +
                      text::IntToStr(static_cast<std::int64_t>(n)) +
                      ". An L-system holds at most 20 rules and 20 end rules.");
    return Stop(CompileOutcome::TooManyRules);
  }
  const auto ruleCount = static_cast<std::int32_t>(texts.Rules.size());
  const auto endRuleCount = static_cast<std::int32_t>(texts.EndRules.size());
  // The counts are shown in a message box before any rewriting starts.
  port_.ShowMessage("Rule=" + text::IntToStr(ruleCount) +
                    ", EndRule=" + text::IntToStr(endRuleCount));

  std::vector<production> rules, endRules;
  for (const std::string& t : texts.Rules) rules.push_back(SplitProduction(t));
  for (const std::string& t : texts.EndRules) endRules.push_back(SplitProduction(t));

  const std::string head = ComposeReportHead(s_.Iterations, s_.LsysAngle, s_.LsysDiameter,
                                             s_.Axiom, rules, endRules, fs_);

  const std::int64_t iterations = s_.Iterations;
  // The end-rule passes scale by m against endRuleCount. The rule passes use iteration times rule
  // over the total: iteration 2 of 3 at rule 4 of 5 gives 800 / 15 = 53 percent.
  const std::int64_t m = iterations >= 1 ? iterations + 1 : std::int64_t{endRuleCount} + 1;
  RewriteSystem system{s_.Axiom, rules, iterations, endRules};
  // The bar moves pass by pass as the plan follows them; building the string
  // afterwards takes a small part of the time the passes would.
  const DerivationPlan plan = PlanDerivation(system, limits_, [&](const PassPlace& pass) {
    Progress(pass.EndRule ? (m * pass.Rule * 100) / endRuleCount
                          : (pass.Iteration * pass.Rule * 100) / (ruleCount * iterations));
  });
  if (plan.Status != RewriteStatus::Applied) {
    const PassPlace& at = plan.StoppedAt;
    // The place reads, for example, "end rule 4" or "iteration 2 of 3".
    return RewriteStopped(plan.Status, at.EndRule ? "end rule " + text::IntToStr(at.Rule)
                                                  : "iteration " + text::IntToStr(at.Iteration) +
                                                        " of " + text::IntToStr(iterations));
  }
  // The string is built only once the plan has succeeded, so a stopped plan never allocates it.
  std::string derived = DeriveString(system, plan, limits_);

  s_.RuleCount = ruleCount;
  s_.EndRuleCount = endRuleCount;
  // Copying starts at slot 1, so slot 0 is never written here.
  std::copy(rules.begin(), rules.end(), s_.Rules.begin() + 1);
  std::copy(endRules.begin(), endRules.end(), s_.EndRules.begin() + 1);
  s_.DerivedString = std::move(derived);
  // The head was composed before rewriting, from the values stored by the header.
  ComposeReport(s_.CompileReport, head, s_.Iterations, s_.DerivedString);
  port_.SetReportText(s_.CompileReport);

  port_.ShowMessage("all string =" +
                    text::IntToStr(static_cast<std::int64_t>(s_.DerivedString.size())));
  port_.ShowMessage("Generate Completed");
  port_.SetCursor(CompilerCursor::Default);
  return {};
}

}  // namespace

// A new Compilation per call makes the log start empty and the first progress update always show.
CompileResult CompileLSystem(SimulationState& s, std::vector<std::string> lines,
                             const FormatSettings& fs, CompilerPort& port,
                             const RewriteLimits& limits) {
  return Compilation(s, fs, port, limits).Run(std::move(lines));
}

}  // namespace lsystem

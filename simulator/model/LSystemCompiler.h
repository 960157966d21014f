#pragma once
// "Compile L-system": from the editor's lines to the L-system results of the
// state (Iterations, LsysAngle, LsysDiameter, Axiom, Rules, EndRules, the
// counts, DerivedString, CompileReport), with every effect on the windows
// made through the port, in the order the user sees them.
//
// A header value is stored as soon as its line passes. The other results are
// stored only when the compilation completes; a compilation that stops early
// leaves them as the last completed one left them. Rules and EndRules slots
// above the new counts keep what they held.
#include <cstdint>
#include <string>
#include <vector>

#include "common/text/FormatSettings.h"
#include "simulator/model/CompilerPort.h"
#include "simulator/model/Rewriting.h"
#include "simulator/model/SimulationState.h"

namespace lsystem {

enum class CompileOutcome {
  Completed,
  TooFewLines,      // fewer than 6 lines
  HeaderError,      // a header line failed; FailedLine tells which
  ConversionError,  // a header value that is no number
  TooManyRules,     // more than 20 rule or end-rule texts
  TooLong,          // the derived string would pass the length bound
  TooMuchWork,      // the derivation would pass the work bound
};

struct CompileResult {
  CompileOutcome Outcome = CompileOutcome::Completed;
  int FailedLine = 0;  // 1 to 5 for HeaderError and ConversionError
};

CompileResult CompileLSystem(SimulationState& s, std::vector<std::string> lines,
                             const FormatSettings& fs, CompilerPort& port,
                             const RewriteLimits& limits = {});

}  // namespace lsystem

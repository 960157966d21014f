#pragma once
// The text of CompileReport, in two parts: the head (syntax results and the
// productions) is composed before rewriting, the tail after it.
#include <string>
#include <vector>

#include "common/text/FormatSettings.h"
#include "simulator/model/SimulationState.h"

namespace lsystem {

std::string ComposeReportHead(std::int32_t iterations, double angle, double diameter,
                              const std::string& axiom, const std::vector<production>& rules,
                              const std::vector<production>& endRules, const FormatSettings& fs);

std::string ComposeReportTail(std::int32_t iterations, const std::string& derived);

}  // namespace lsystem

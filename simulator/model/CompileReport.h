#pragma once
// The text of CompileReport, in two parts: the head (syntax results and the
// productions) is composed before rewriting, the whole report after it.
#include <string>
#include <string_view>
#include <vector>

#include "common/text/FormatSettings.h"
#include "simulator/model/SimulationState.h"

namespace lsystem {

std::string ComposeReportHead(std::int32_t iterations, double angle, double diameter,
                              const std::string& axiom, const std::vector<production>& rules,
                              const std::vector<production>& endRules, const FormatSettings& fs);

// Replaces `report` by the head, the derived string and the lines around it,
// written once into room reserved for all of them.
void ComposeReport(std::string& report, std::string_view head, std::int32_t iterations,
                   std::string_view derived);

}  // namespace lsystem

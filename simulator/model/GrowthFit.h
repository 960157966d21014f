#pragma once
// "Fit Curve" of the "Growth Function" page: the growth data text is parsed
// row by row, the measured series are aligned at their first non-zero value
// and averaged, Bottom, Top and Tmid are taken from the averages, Slope is
// searched from 0 to 1 in hundredths, the four go into the edit boxes, and
// the plot-and-store step runs for the chosen organ or organs.
#include <optional>
#include <string>
#include <vector>

#include "common/text/FormatSettings.h"
#include "simulator/model/GrowthPagePort.h"
#include "simulator/model/SimulationState.h"

constexpr int MaxGrowthDataLines = DataRowCount;  // 501, empty lines included

// The first thing in the text that the fit's tables cannot hold, as the
// message that tells the user: a line beyond the 501st, a row of more than
// 101 values, or a last data row without values (which would average 0 / 0).
// The scan stops quietly at a row with an invalid character, where the fit
// itself stops with its own message.
std::optional<std::string> GrowthDataLimitProblem(const std::vector<std::string>& lines);

// The whole fit over the lines of the data text box. Messages and edit
// boxes go through the port; a token that does not convert throws the
// standard conversion error, leaving what was done before it. A text that
// GrowthDataLimitProblem refuses shows that message and changes nothing.
void FitGrowthCurve(SimulationState& s, const std::vector<std::string>& lines, GrowthPagePort& port,
                    const FormatSettings& fs);

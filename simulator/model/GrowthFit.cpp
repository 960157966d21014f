/*
 * Fits a logistic growth curve to rows of measured data and shows the result.
 * GrowthDataLimitProblem checks the line and value limits first. FitGrowthCurve then reads the
 * times and values into SimulationState and a local ValueTable, and shifts each series to start at
 * its first non-zero value. It averages the series per row, takes the lowest and highest means as
 * bottom and top, and picks a midpoint time. It then tries slopes 0 to 1 for the least absolute
 * error, fills the page's edit boxes and plots the chosen function, or every function in turn.
 */
#include "simulator/model/GrowthFit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/text/Text.h"
#include "simulator/model/GrowthDataRow.h"
#include "simulator/model/GrowthPlot.h"

namespace {

constexpr int kSlopeSteps = 100;  // slopes 0, 0.01, ..., 1

// The half-even rounding is clamped so that a huge time gives an int32 extreme rather than
// wrapping.
std::int32_t RoundToInt32(double x) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(text::RoundHalfEven(x),
                                                            std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// DataValues: 501 rows of 101 measured values, all 0 at the start of a fit.
class ValueTable {
 public:
  // Flat row-major storage, MaxMeasuredValues columns to a row.
  ValueTable() : cells_(static_cast<std::size_t>(DataRowCount) * MaxMeasuredValues, 0.0) {}
  double& operator()(int row, int column) {
    return cells_[static_cast<std::size_t>(row) * MaxMeasuredValues + static_cast<std::size_t>(column)];
  }

 private:
  std::vector<double> cells_;
};

// The series restarts at its first non-zero value: that value is dropped,
// row 0 becomes 0, and the last `first` rows repeat the value now in row
// lastRow - first.
void Align(ValueTable& values, int column, int first, int lastRow) {
  values(0, column) = 0;
  // With first 2 and lastRow 5, rows 3..5 move to 1..3, and rows 4 and 5 then repeat row 3 (the
  // old row 5).
  for (int j = first + 1; j <= lastRow; ++j) values(j - first, column) = values(j, column);
  for (int j = lastRow - first + 1; j <= lastRow; ++j) values(j, column) = values(lastRow - first, column);
}

int FirstGrowthRow(ValueTable& values, int column, int lastRow) {
  for (int r = 0; r <= lastRow; ++r)
    if (values(r, column) != 0) return r;
  // An all-zero series reports 0, which the caller treats like a series that grows from row 0: it
  // is not shifted.
  return 0;
}

// Sums |bottom + (top - bottom) / (1 + e^((tmid - t) slope)) - mean| over the data rows. Slope 0
// gives a flat curve halfway between bottom and top.
double SlopeError(const SimulationState& s, double bottom, double top, std::int32_t tmid, double slope) {
  double sum = 0;
  for (int r = 0; r <= s.DataLastRow; ++r) {
    const long double t = s.DataTimes[static_cast<std::size_t>(r)];
    const double curve =
        static_cast<double>(bottom + (static_cast<long double>(top) - bottom) / (1.0L + std::exp((tmid - t) * slope)));
    sum = static_cast<double>(sum + std::fabs(static_cast<long double>(curve) - s.DataMeans[static_cast<std::size_t>(r)]));
  }
  return sum;
}

}  // namespace

std::optional<std::string> GrowthDataLimitProblem(const std::vector<std::string>& lines) {
  // Starts true, so input with no data rows passes the check.
  int lastDataLine = -1;
  bool lastRowHasValues = true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = std::to_string(i + 1);
    if (i >= static_cast<std::size_t>(MaxGrowthDataLines))
      return "Line " + line + " is one too many: growth data may have at most 501 lines.";
    const std::string row = text::Trim(lines[i]);
    if (row.empty()) continue;
    // A row with an invalid character ends this check with no problem; FitGrowthCurve then reports
    // that row itself.
    if (HasInvalidGrowthChar(row)) return std::nullopt;
    const GrowthRowTokens tokens = SplitGrowthRow(row, MaxMeasuredValues);
    if (tokens.MoreValues) return "Line " + line + " has more than 101 values: a data row may have at most 101.";
    lastDataLine = static_cast<int>(i);
    lastRowHasValues = !tokens.Values.empty();
  }
  if (!lastRowHasValues)
    return "Line " + std::to_string(lastDataLine + 1) +
           ", the last data row, has a time but no values: the last row must have at least one value.";
  return std::nullopt;
}

void FitGrowthCurve(SimulationState& s, const std::vector<std::string>& lines, GrowthPagePort& port,
                    const FormatSettings& fs) {
  if (const auto problem = GrowthDataLimitProblem(lines)) {
    port.ShowMessage(*problem);
    return;
  }
  // 1 and 2: the rows.
  s.DataLastRow = -1;
  ValueTable values;
  int variables = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    s.DataTimes[i] = 0;
    s.DataMeans[i] = 0;
    const std::string row = text::Trim(lines[i]);
    if (row.empty()) continue;
    // The row index counts only non-blank lines, so it can lag the line index i.
    const int r = ++s.DataLastRow;
    if (HasInvalidGrowthChar(row)) {
      port.ShowMessage("Error Data in line " + text::IntToStr(static_cast<std::int64_t>(i) + 1));
      return;
    }
    const GrowthRowTokens tokens = SplitGrowthRow(row);
    const auto time = static_cast<double>(text::StrToFloat(tokens.Time, fs));
    s.DataTimes[static_cast<std::size_t>(r)] = time;
    // LifeCycleTime ends as the rounded time of the last data row.
    s.LifeCycleTime = RoundToInt32(time);
    for (std::size_t k = 0; k < tokens.Values.size(); ++k)
      values(r, static_cast<int>(k)) = static_cast<double>(text::StrToFloat(tokens.Values[k], fs));
    // The series count is the last row's value count; rows with fewer values keep zeros in the
    // missing columns.
    variables = static_cast<int>(tokens.Values.size());
  }
  const int lastRow = s.DataLastRow;

  // 3 to 6: alignment at the first growth row of each series.
  std::vector<int> firstGrowth(static_cast<std::size_t>(variables));
  for (int k = 0; k < variables; ++k) firstGrowth[static_cast<std::size_t>(k)] = FirstGrowthRow(values, k, lastRow);
  // The life-cycle message comes before alignment and the series count after it; the user sees
  // them in that order.
  port.ShowMessage("LifeCycle time=" + text::IntToStr(s.LifeCycleTime));
  for (int k = 0; k < variables; ++k)
    if (const int b = firstGrowth[static_cast<std::size_t>(k)]; b != 0) Align(values, k, b, lastRow);
  port.ShowMessage("# of Var = " + text::IntToStr(variables));

  // 7 and 8: means and bounds.
  for (int r = 0; r <= lastRow; ++r) {
    double sum = 0;
    // Each partial sum is formed in long double and stored back as a double.
    for (int k = 0; k < variables; ++k) sum = static_cast<double>(static_cast<long double>(sum) + values(r, k));
    // The limit check makes the last row hold a value, so variables is at least 1 whenever a row
    // exists.
    s.DataMeans[static_cast<std::size_t>(r)] = static_cast<double>(static_cast<long double>(sum) / variables);
  }
  double bottom = s.DataMeans[0], top = s.DataMeans[0];
  for (int r = 1; r <= lastRow; ++r) {
    const double mean = s.DataMeans[static_cast<std::size_t>(r)];
    if (mean < bottom) bottom = mean;
    if (mean > top) top = mean;
  }

  // 9: half the range, and the earliest row closest to it.
  const auto mid = static_cast<double>((static_cast<long double>(top) - bottom) / 2);
  // Stays 0, not row 0's rounded time, when row 0 is the closest.
  std::int32_t tmid = 0;
  auto best = static_cast<double>(std::fabs(static_cast<long double>(mid) - s.DataMeans[0]));
  for (int r = 1; r <= lastRow; ++r) {
    const long double distance = std::fabs(static_cast<long double>(mid) - s.DataMeans[static_cast<std::size_t>(r)]);
    if (distance < best) {
      best = static_cast<double>(distance);
      tmid = RoundToInt32(s.DataTimes[static_cast<std::size_t>(r)]);
    }
  }

  // 10: the smallest of equal errors wins.
  double errors[kSlopeSteps + 1];
  int bestStep = 0;
  for (int j = 0; j <= kSlopeSteps; ++j) {
    // Each slope is formed as j times 0.01 in long double, so no rounding error builds up across
    // the steps.
    errors[j] = SlopeError(s, bottom, top, tmid, static_cast<double>(j * 0.01L));
    // The comparison is strict, so a later step must be strictly better to replace the earlier
    // one.
    if (errors[j] < errors[bestStep]) bestStep = j;
  }
  const auto slope = static_cast<double>(bestStep * 0.01L);

  // 11 to 13.
  port.SetEditText(GrowthEdit::Bottom, text::FloatToStr(bottom, fs));
  port.SetEditText(GrowthEdit::Top, text::FloatToStr(top, fs));
  port.SetEditText(GrowthEdit::Slope, text::FloatToStr(slope, fs));
  port.SetEditText(GrowthEdit::Tmid, text::IntToStr(tmid));
  port.ShowMessage("L=" + text::FloatToStr(bottom, fs) + ", U=" + text::FloatToStr(top, fs) +
                   ", m=" + text::FloatToStr(slope, fs) + ", T=" + text::IntToStr(tmid));
  // The selection is read before the loop below moves it through every item; afterwards it is put
  // back to the all-functions item.
  const int chosen = port.FunctionItem();
  DrawGrowthCurve(s, port, fs);
  if (chosen == AllFunctions) {
    for (int item = 0; item < GrowthPlotCount; ++item) {
      port.SetFunctionItem(item);
      DrawGrowthCurve(s, port, fs);
    }
    port.SetFunctionItem(AllFunctions);
  }
}

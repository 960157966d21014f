// "Fit Curve" on the largest text it accepts: 501 rows of a time and 101
// measured values, each series an S-curve. Timed with the plots of "All"
// (six stores, twelve plots) and with no item chosen (the fit alone).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "simulator/model/GrowthFit.h"

namespace {

// Stands in for the growth page: the four edit boxes are kept in memory, each starting at "0", the
// scaling and plot size are fixed, and message texts and plot pixels go through DoNotOptimize so
// that making them is still timed.
class SilentPage : public GrowthPagePort {
 public:
  explicit SilentPage(int item) : item_(item) {}
  void ShowMessage(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  std::string EditText(GrowthEdit box) const override { return edits_[static_cast<int>(box)]; }
  void SetEditText(GrowthEdit box, const std::string& text) override { edits_[static_cast<int>(box)] = text; }
  int FunctionItem() const override { return item_; }
  void SetFunctionItem(int item) override { item_ = item; }
  std::int32_t ImageScalingValue() const override { return 2; }
  PlotSize PlotSizeOf(int) const override { return {179, 123}; }
  void ShowPlot(int, const RgbImage& picture) override { benchmark::DoNotOptimize(picture.Pixels.data()); }

 private:
  int item_;
  std::string edits_[4] = {"0", "0", "0", "0"};
};

std::vector<std::string> LargestText() {
  std::vector<std::string> lines;
  for (int r = 0; r < MaxGrowthDataLines; ++r) {
    std::string line = std::to_string(r);
    for (int k = 0; k < MaxMeasuredValues; ++k) {
      char value[32];
      // Column k is an S-curve from 0.2 to 4.5 whose midpoint is at row 250 + k; for row 250 and k
      // = 0 the value is 0.2 + 4.3 / 2, written as "\t2.350".
      std::snprintf(value, sizeof value, "\t%.3f", 0.2 + 4.3 / (1 + std::exp(-(r - 250.0 - k) * 0.02)));
      line += value;
    }
    lines.push_back(line);
  }
  return lines;
}

void Fit(benchmark::State& state, int item) {
  // The text and the settings are built once, outside the timed loop, so only the fit and its
  // plots are measured.
  const std::vector<std::string> lines = LargestText();
  const FormatSettings fs{'.', ","};
  auto s = MakeSimulationState();
  SilentPage page(item);
  for (auto _ : state) {
    FitGrowthCurve(*s, lines, page, fs);
    // Reading the last row's mean keeps the fit's results in use; the check after the loop fails
    // the run unless the fit reached row 500, the last of the text.
    benchmark::DoNotOptimize(s->DataMeans[500]);
  }
  if (s->DataLastRow != 500) state.SkipWithError("the text was not fitted whole");
  // One item is one data row, so the rate reads as rows fitted per second.
  state.SetItemsProcessed(state.iterations() * MaxGrowthDataLines);
}

void BM_FitLargestTextWithAllPlots(benchmark::State& state) { Fit(state, AllFunctions); }
void BM_FitLargestTextAlone(benchmark::State& state) { Fit(state, -1); }

}  // namespace

BENCHMARK(BM_FitLargestTextWithAllPlots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitLargestTextAlone)->Unit(benchmark::kMillisecond);

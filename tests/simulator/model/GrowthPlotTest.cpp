/*
 * Checks DrawGrowthCurve, which draws a 179 by 123 plot with black axes, the data rows as a red
 * polyline and the curve given by the port's four edits in blue. It also covers the slope and
 * midpoint up-down handlers and GrowthAt. The fixture writes rows straight into the state and
 * reads the image back from the port. A point lands at x = origin + time × scale and y = origin −
 * round-half-even(value × 10) × scale, and each segment leaves its end pixel uncoloured.
 */
#include "simulator/model/GrowthPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/text/SystemError.h"
#include "common/text/Text.h"
#include "simulator/model/RasterPen.h"
#include "tests/simulator/model/FakeGrowthPort.h"

namespace {

constexpr int kOx = 22, kOy = 108;  // the origin of a 179 by 123 plot

class GrowthPlotTest : public ::testing::Test {
 protected:
  // Data rows as a fit leaves them.
  void Rows(const std::vector<std::pair<double, double>>& rows) {
    // An empty list sets DataLastRow to -1, meaning no rows.
    s->DataLastRow = static_cast<std::int32_t>(rows.size()) - 1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      s->DataTimes[r] = rows[r].first;
      s->DataMeans[r] = rows[r].second;
    }
  }
  // The plot of the item drawn; the first one for "All" or no item.
  const RgbImage& Draw(int item = InternodeFunction) {
    port.Item = item;
    DrawGrowthCurve(*s, port, fs);
    const bool single = item >= 0 && item < GrowthPlotCount;
    return port.Plots[static_cast<std::size_t>(single ? item : 0)];
  }

  std::unique_ptr<SimulationState> s = MakeSimulationState();
  FakeGrowthPort port;
  FormatSettings fs{'.', ","};
};

int Count(const RgbImage& p, RasterColor c) {
  int n = 0;
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x) n += PixelAt(p, x, y) == c ? 1 : 0;
  return n;
}

// The topmost pixel of the colour in column x, or -1.
int TopOf(const RgbImage& p, int x, RasterColor c) {
  for (int y = 0; y < p.Height; ++y)
    if (PixelAt(p, x, y) == c) return y;
  return -1;
}

// The two axes share the origin pixel, hence 179 + 123 - 1 black pixels; every other pixel is
// white, so there is no curve.
TEST_F(GrowthPlotTest, BeforeAnyFitAPlotShowsOnlyTheAxesThroughTheOrigin) {
  const RgbImage& p = Draw();
  EXPECT_EQ(s->PlotOrigin.X, kOx);
  EXPECT_EQ(s->PlotOrigin.Y, kOy);
  EXPECT_EQ(p.Width, 179);
  EXPECT_EQ(p.Height, 123);
  EXPECT_EQ(Count(p, kRasterBlack), 179 + 123 - 1);
  EXPECT_EQ(Count(p, kRasterWhite), 179 * 123 - (179 + 123 - 1));
  for (const auto& [x, y] : {std::pair{0, kOy}, {178, kOy}, {kOx, 0}, {kOx, 122}})
    EXPECT_EQ(PixelAt(p, x, y), kRasterBlack) << x << "," << y;
}

// The numbers imply a scale of 2 from a fresh port. Time 10 lands at kOx + 20, and 1.25 × 10 =
// 12.5 rounds to 12, which doubles to 24. The segment to time 20 stops at x 39.
TEST_F(GrowthPlotTest, DataPointsAreRoundedThenScaledAndTheLastOneStaysUncoloured) {
  Rows({{0, 0}, {10, 1.25}, {20, 1.25}});
  const RgbImage& p = Draw();
  EXPECT_EQ(PixelAt(p, kOx + 20, kOy - 24), kRasterRed);  // 12.5 rounds to 12
  EXPECT_EQ(PixelAt(p, kOx + 39, kOy - 24), kRasterRed);
  EXPECT_EQ(PixelAt(p, kOx + 40, kOy - 24), kRasterWhite);
  EXPECT_EQ(PixelAt(p, kOx + 20, kOy - 26), kRasterWhite);

  // 0.15 x 10 in extended precision lies just below 1.5 and rounds to 1.
  Rows({{5, 0.15}, {6, 0.15}});
  const RgbImage& q = Draw();
  // Times 5 and 6 map to x 10 and 12, so the one segment paints 2 pixels.
  EXPECT_EQ(PixelAt(q, kOx + 10, kOy - 2), kRasterRed);
  EXPECT_EQ(PixelAt(q, kOx + 10, kOy - 4), kRasterWhite);
  EXPECT_EQ(Count(q, kRasterRed), 2);
}

// Time 3 and mean 0.5 map to 3 × scale and 5 × scale. The segment to time 4 is scale pixels long
// without its end, so the red count equals the scale.
TEST_F(GrowthPlotTest, TheScaleStretchesBothAxes) {
  struct Case {
    int Scale;
    int X, Y;  // the pixel of the row at time 3 with mean 0.5
  };
  const Case cases[] = {{1, kOx + 3, kOy - 5}, {3, kOx + 9, kOy - 15}, {10, kOx + 30, kOy - 50}};
  Rows({{3, 0.5}, {4, 0.5}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Scale);
    port.Scaling = c.Scale;
    const RgbImage& p = Draw();
    EXPECT_EQ(s->ImageScaling, c.Scale);
    EXPECT_EQ(PixelAt(p, c.X, c.Y), kRasterRed);
    EXPECT_EQ(Count(p, kRasterRed), c.Scale);
  }
}

TEST_F(GrowthPlotTest, DecreasingTimesRunTheDataLineBackToTheLeft) {
  Rows({{0, 1}, {20, 1}, {10, 2}});
  const RgbImage& p = Draw();
  EXPECT_EQ(PixelAt(p, kOx + 30, kOy - 20), kRasterRed);
  EXPECT_EQ(PixelAt(p, kOx + 30, kOy - 30), kRasterRed);  // on the way back up and left
  EXPECT_EQ(PixelAt(p, kOx + 20, kOy - 40), kRasterWhite);  // the last point
}

// The edits give f(0) = 2, which is 20 units or 40 pixels. With life cycle 0, only the first
// stroke is drawn, ending at kOy - 39.
TEST_F(GrowthPlotTest, TheCurveStartsWithAStrokeFromTheOriginToItsValueAtZero) {
  port.Edits = {"0", "4", "0.5", "0"};  // f(0) = 2
  s->LifeCycleTime = 0;
  const RgbImage& p = Draw();
  EXPECT_EQ(Count(p, kRasterBlue), 40);
  EXPECT_EQ(TopOf(p, kOx, kRasterBlue), kOy - 39);
  EXPECT_EQ(PixelAt(p, kOx, kOy), kRasterBlue);
  EXPECT_EQ(PixelAt(p, kOx, kOy - 40), kRasterBlack);  // f(0) itself, left uncoloured
}

// Columns kOx + 10 and kOx + 110 are t = 5 and t = 55. Slope 0 gives half the top, 2.5, which is
// 50 pixels.
TEST_F(GrowthPlotTest, ThePositiveSlopeRisesTheNegativeFallsAndZeroIsFlatHalfway) {
  s->LifeCycleTime = 60;
  struct Case {
    const char* Slope;
    int EarlyTop, LateTop;  // topmost blue pixels at t = 5 and t = 55
  };
  const Case cases[] = {
      {"0.5", kOy - 0, kOy - 100},   // from 0 up to 5
      {"-0.5", kOy - 100, kOy - 0},  // from 5 down to 0
      {"0", kOy - 50, kOy - 50},     // 2.5 all along
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Slope);
    port.Edits = {"0", "5", c.Slope, "30"};
    const RgbImage& p = Draw();
    EXPECT_EQ(TopOf(p, kOx + 10, kRasterBlue), c.EarlyTop);
    EXPECT_EQ(TopOf(p, kOx + 110, kRasterBlue), c.LateTop);
  }
}

// A single item stores the edits in its own curve and shows its plot twice. "All" stores them in
// all six curves and shows each plot once, and -1 shows nothing.
TEST_F(GrowthPlotTest, EachItemStoresItsOwnCurveAndAllStoresAllSix) {
  port.Edits = {"1", "9", "0.25", "12"};
  Draw(LeafWidthFunction);
  EXPECT_EQ(s->LeafWidthGrowth.Top, 9);
  EXPECT_EQ(s->LeafLengthGrowth.Top, 0);
  EXPECT_EQ(port.PlotsShown, (std::vector<int>{LeafWidthFunction, LeafWidthFunction}));

  port.PlotsShown.clear();
  Draw(AllFunctions);
  for (int item = 0; item < GrowthPlotCount; ++item) {
    const GrowthCurve& c = GrowthCurveOf(*s, item);
    EXPECT_EQ(c.Bottom, 1);
    EXPECT_EQ(c.Top, 9);
    EXPECT_EQ(c.Slope, 0.25);
    EXPECT_EQ(c.Tmid, 12);
  }
  EXPECT_EQ(port.PlotsShown, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(&GrowthCurveOf(*s, ApexFunction), &s->ApexGrowth);
  EXPECT_EQ(&GrowthCurveOf(*s, FlowerFunction), &s->FlowerGrowth);

  port.PlotsShown.clear();
  Draw(-1);
  EXPECT_TRUE(port.PlotsShown.empty());
}

// The bad edit throws after the chosen plot has been cleared and shown, and the curve keeps its
// old slope. For "All", the throw comes before any plot is shown.
TEST_F(GrowthPlotTest, AnEditThatIsNotANumberStoresNothing) {
  Rows({{0, 0}, {10, 1}});
  s->LifeCycleTime = 10;
  port.Edits = {"0", "abc", "1", "0"};
  port.Item = PetioleFunction;
  try {
    DrawGrowthCurve(*s, port, fs);
    ADD_FAILURE() << "no error";
  } catch (const SystemError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
  }
  // The item's image was cleared and shows the axes and the data only.
  EXPECT_EQ(port.PlotsShown, (std::vector<int>{PetioleFunction}));
  EXPECT_GT(Count(port.Plots[PetioleFunction], kRasterRed), 0);
  EXPECT_EQ(Count(port.Plots[PetioleFunction], kRasterBlue), 0);
  EXPECT_EQ(s->PetioleGrowth.Slope, 0);

  port.PlotsShown.clear();
  port.Item = AllFunctions;
  EXPECT_THROW(DrawGrowthCurve(*s, port, fs), SystemError);
  EXPECT_TRUE(port.PlotsShown.empty());
  EXPECT_EQ(s->InternodeGrowth.Slope, 0);
}

// The slope edit is read as hundredths, so 7 becomes 0.07. Each click shows the plot twice, and
// since the cases share a state, the curve ends with slope 1 and midpoint 42.
TEST_F(GrowthPlotTest, TheUpDownsRewriteTheirEditsAndPlot) {
  port.Item = InternodeFunction;
  struct Case {
    GrowthEdit Box;
    const char* Typed;
    const char* Written;
  };
  const Case cases[] = {
      {GrowthEdit::Slope, "7", "0.07"}, {GrowthEdit::Slope, "-100", "-1"}, {GrowthEdit::Slope, "100", "1"},
      {GrowthEdit::Tmid, "42", "42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    port.PlotsShown.clear();
    port.Edits[static_cast<std::size_t>(c.Box)] = c.Typed;
    if (c.Box == GrowthEdit::Slope) {
      SlopeUpDownClick(*s, port, fs);
    } else {
      TmidUpDownClick(*s, port, fs);
    }
    EXPECT_EQ(port.Edits[static_cast<std::size_t>(c.Box)], c.Written);
    EXPECT_EQ(port.PlotsShown.size(), 2u);
  }
  EXPECT_EQ(s->InternodeGrowth.Tmid, 42);
  EXPECT_EQ(s->InternodeGrowth.Slope, 1);
}

// A life cycle, a time or a scale far beyond the picture neither hangs the
// plot nor changes the pixels inside it: the curve is the one drawn through
// every point up to t = 1000, which already lies outside at every scale.
TEST_F(GrowthPlotTest, FarPointsAreClippedAndTheCurveStopsOnceTheRestIsOutside) {
  // The reference is the DrawGrowthPlot image stroked through every whole t up to 1000 with the
  // same mapping. Draw must match it at any scale, including negative and zero ones, even with the
  // largest life cycle.
  port.Edits = {"0", "5", "0.2", "30"};
  const GrowthCurve curve{0, 5, 0.2, 30};
  for (const int scale : {1, 2, 10, 1000000, -1, -3, 0}) {
    SCOPED_TRACE(scale);
    s->ImageScaling = scale;
    RgbImage reference = DrawGrowthPlot(*s, {179, 123}, nullptr);
    RasterPen pen(reference);
    pen.SetColor(kRasterBlue);
    pen.MoveTo(kOx, kOy);
    for (std::int64_t t = 0; t <= 1000; ++t)
      pen.LineTo(kOx + t * scale, kOy - text::RoundHalfEven(GrowthAt(curve, t) * 10.0L) * scale);
    port.Scaling = scale;
    s->LifeCycleTime = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(Draw().Pixels, reference.Pixels);
  }
  // A row at time 1e300 runs its line to the right edge at height 20, and a mean of 1e300 runs it
  // up to row 0.
  port.Edits = {"0", "0", "0", "0"};
  port.Scaling = 2;
  Rows({{0, 1}, {1e300, 1}});
  EXPECT_EQ(PixelAt(Draw(), 178, kOy - 20), kRasterRed);
  Rows({{0, 1}, {5, 1e300}});
  EXPECT_EQ(TopOf(Draw(), kOx, kRasterRed), 0);
}

// A row with a NaN or infinite time or mean is skipped along with both segments touching it, while
// rows 2 and 3 are still joined.
TEST_F(GrowthPlotTest, PointsThatAreNotFiniteAreLeftOut) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const auto& [time, mean] : {std::pair{10.0, nan}, {10.0, inf}, {inf, 2.0}}) {
    SCOPED_TRACE(::testing::Message() << time << " " << mean);
    Rows({{0, 1}, {time, mean}, {20, 2}, {30, 2}});
    const RgbImage& p = Draw();
    EXPECT_EQ(TopOf(p, kOx + 20, kRasterRed), -1);   // no line from row 0 to row 2
    EXPECT_EQ(PixelAt(p, kOx + 5, kOy - 20), kRasterWhite);
    EXPECT_EQ(PixelAt(p, kOx + 40, kOy - 40), kRasterRed);  // row 2 to row 3
    EXPECT_EQ(PixelAt(p, kOx + 50, kOy - 40), kRasterRed);
  }

  // Tmid beyond a 64-bit float with slope 0: every f(t) is NaN.
  s->LifeCycleTime = 50;
  port.Edits = {"0", "5", "0", "1E400"};
  // Drawing stores the edits, so GrowthAt on the internode curve afterwards is NaN as well.
  EXPECT_EQ(Count(Draw(), kRasterBlue), 0);
  EXPECT_TRUE(std::isnan(GrowthAt(s->InternodeGrowth, 3)));
}

}  // namespace

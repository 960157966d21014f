/*
 * Checks FitGrowthCurve, which reads lines of a time followed by values, aligns and averages the
 * value series into DataMeans, fits a bottom, top, slope and midpoint, and reports through a
 * FakeGrowthPort. Each test runs a fit through the fixture and inspects the port's messages, its
 * four edits, the plots shown and items set, and the state's rows, times, means and six curves.
 * The error tests first seed the state with marker values, so they can tell which fields a failing
 * fit wrote.
 */
#include "simulator/model/GrowthFit.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/text/SystemError.h"
#include "tests/simulator/model/FakeGrowthPort.h"

namespace {

using Lines = std::vector<std::string>;

// Fit reads s, port and fs when it is called, so a test that replaces any of them before fitting
// gets the replacement.
class GrowthFitTest : public ::testing::Test {
 protected:
  void Fit(const Lines& lines) { FitGrowthCurve(*s, lines, port, fs); }

  // The error text of a fit that ends with the default error box.
  std::string FitError(const Lines& lines) {
    // Only a SystemError is caught, and a fit that returns normally yields an empty string, so
    // comparing it with an expected error text then fails.
    try {
      Fit(lines);
    } catch (const SystemError& e) {
      return e.what();
    }
    return "";
  }

  std::unique_ptr<SimulationState> s = MakeSimulationState();
  FakeGrowthPort port;
  FormatSettings fs{'.', ","};
};

// The copy runs from index 0 through DataLastRow inclusive, so a DataLastRow of -1 gives an empty
// vector.
std::vector<double> MeanValues(const SimulationState& s) {
  return {s.DataMeans.begin(), s.DataMeans.begin() + (s.DataLastRow + 1)};
}

// With one series, bottom 0, top 1.25, slope 1 and midpoint 0 appear in the summary, in the four
// edits in that order, and in every curve.
TEST_F(GrowthFitTest, FitsTheRowsWritesTheEditsAndStoresAllSixCurves) {
  Fit({"0 0", "10 1.25", "20 1.25"});
  EXPECT_EQ(port.Messages, (Lines{"LifeCycle time=20", "# of Var = 1", "L=0, U=1.25, m=1, T=0"}));
  EXPECT_EQ(port.Edits, (std::array<std::string, 4>{"0", "1.25", "1", "0"}));
  EXPECT_EQ(s->DataLastRow, 2);
  EXPECT_EQ(s->LifeCycleTime, 20);
  EXPECT_EQ(MeanValues(*s), (std::vector<double>{0, 1.25, 1.25}));
  for (const GrowthCurve* c : {&s->InternodeGrowth, &s->PetioleGrowth, &s->LeafLengthGrowth, &s->LeafWidthGrowth,
                               &s->ApexGrowth, &s->FlowerGrowth}) {
    EXPECT_EQ(c->Bottom, 0);
    EXPECT_EQ(c->Top, 1.25);
    EXPECT_EQ(c->Slope, 1);
    EXPECT_EQ(c->Tmid, 0);
  }
  // "All": all six plots, then each item on its own, then back to "All".
  EXPECT_EQ(port.PlotsShown, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}));
  EXPECT_EQ(port.ItemsSet, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

// Choosing one item stores only that item's curve, shows its plot twice and leaves the item
// selector untouched.
TEST_F(GrowthFitTest, OneChosenItemStoresOnlyItsCurve) {
  port.Item = ApexFunction;
  Fit({"0 1", "5 3", "10 5"});
  EXPECT_EQ(s->ApexGrowth.Top, 5);
  EXPECT_EQ(s->InternodeGrowth.Top, 0);
  EXPECT_EQ(s->FlowerGrowth.Top, 0);
  EXPECT_EQ(port.PlotsShown, (std::vector<int>{ApexFunction, ApexFunction}));
  EXPECT_TRUE(port.ItemsSet.empty());
}

TEST_F(GrowthFitTest, SeriesAlignAtTheirFirstNonZeroValueAndAreAveraged) {
  struct Case {
    const char* Name;
    Lines Rows;
    std::vector<double> Means;
    std::string Summary;  // the third message
  };
  // The state is not reset between cases, and each case compares means only up to its own last
  // row. In the first case, row 1 averages the first series' 2 with the shifted second series' 6,
  // giving 4.
  const Case cases[] = {
      // The second series starts in row 2: its 5 is dropped, it restarts at
      // 0 and its last two rows repeat the 7. The mid level is half the
      // range (2.75), so row 1 is closest.
      {"late series", {"0 1 0", "1 2 0", "2 3 5", "3 4 6", "4 5 7"}, {0.5, 4, 5, 5.5, 6}, "L=0.5, U=6, m=1, T=1"},
      // Growth only in the last row: the whole series becomes 0.
      {"last row only", {"0 0", "1 0", "2 9"}, {0, 0, 0}, "L=0, U=0, m=0, T=0"},
      // Missing values count as 0; values beyond the last row's count are
      // ignored.
      {"rows of different lengths", {"0 2", "1 4 100 100", "2 6 8"}, {1, 6, 7}, "L=1, U=7, m=1, T=0"},
      // The time alone adds a row of zeros.
      {"a row of the time alone", {"0 2", "1", "2 4"}, {2, 0, 4}, "L=0, U=4, m=1, T=0"},
      {"separators and blanks", {"0;2", "1, 4", "2\t6"}, {2, 4, 6}, "L=2, U=6, m=1, T=0"},
      {"a slope inside the grid", {"0 1", "5 3", "10 5"}, {1, 3, 5}, "L=1, U=5, m=0.21, T=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    port.Messages.clear();
    Fit(c.Rows);
    EXPECT_EQ(MeanValues(*s), c.Means);
    ASSERT_EQ(port.Messages.size(), 3u);
    EXPECT_EQ(port.Messages[2], c.Summary);
  }
}

TEST_F(GrowthFitTest, TmidIsTheEarliestRowClosestToHalfTheRange) {
  struct Case {
    const char* Name;
    Lines Rows;
    std::string Tmid;
    std::int32_t LifeCycleTime;
  };
  const Case cases[] = {
      {"row 0 closest gives 0 whatever its time", {"7 2", "8 3", "9 5", "10 6"}, "0", 10},
      {"equal distances: the earlier row", {"0 1", "1 1.5", "2 2.5", "3 5"}, "1", 3},
      {"halves go to the even neighbour: 2.5", {"0 1", "2.5 4", "3.5 9"}, "2", 4},
      {"halves go to the even neighbour: 3.5", {"0 1", "3.5 4", "4.5 9"}, "4", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Fit(c.Rows);
    EXPECT_EQ(port.Edits[3], c.Tmid);
    EXPECT_EQ(s->LifeCycleTime, c.LifeCycleTime);
  }
}

// A constant series gives every slope the same error, and the tie keeps slope 0.
TEST_F(GrowthFitTest, EqualSlopeErrorsKeepTheSmallestSlope) {
  Fit({"0 2", "1 2", "2 2"});
  EXPECT_EQ(port.Messages.back(), "L=2, U=2, m=0, T=0");
}

// With no rows, the summary shows the old life cycle 42 and reads DataMeans[0] = 3 as both bottom
// and top.
TEST_F(GrowthFitTest, ATextWithoutDataRowsStillShowsTheThreeMessages) {
  s->LifeCycleTime = 42;
  s->DataMeans[0] = 3;
  Fit({});
  EXPECT_EQ(port.Messages, (Lines{"LifeCycle time=42", "# of Var = 0", "L=3, U=3, m=0, T=0"}));
  EXPECT_EQ(s->DataLastRow, -1);
  port.Messages.clear();
  // Blank and whitespace-only lines are not rows either; this call reports 0, keeps the life cycle
  // and stores no curve.
  Fit({"", "  \t"});
  EXPECT_EQ(port.Messages, (Lines{"LifeCycle time=42", "# of Var = 0", "L=0, U=0, m=0, T=0"}));
  EXPECT_EQ(s->LifeCycleTime, 42);
  EXPECT_EQ(s->InternodeGrowth.Top, 0);
}

// A character that cannot start a number stops the fit with one message naming its line, counted
// from 1 with blank lines included. The failing row's index becomes DataLastRow and its time slot
// holds 0.
TEST_F(GrowthFitTest, AnInvalidCharacterStopsTheFitAtItsLine) {
  struct Case {
    Lines Rows;
    std::size_t BadLine;  // from 1
    std::int32_t LastRow;
    std::int32_t LifeCycleTime;
  };
  const Case cases[] = {
      {{"Time Height", "1 2"}, 1, 0, 77},
      {{"5 1", "", "", "7 -2", "8 1"}, 4, 1, 5},
      {{"5 1", "6 2E3"}, 2, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.BadLine);
    // A new state and port per case, with means filled with 9 and marker edits, show exactly which
    // slots the fit wrote.
    s = MakeSimulationState();
    s->LifeCycleTime = 77;
    s->DataMeans.fill(9);
    port = FakeGrowthPort();
    port.Edits = {"a", "b", "c", "d"};
    Fit(c.Rows);
    EXPECT_EQ(port.Messages, (Lines{"Error Data in line " + std::to_string(c.BadLine)}));
    EXPECT_EQ(s->DataLastRow, c.LastRow);
    EXPECT_EQ(s->LifeCycleTime, c.LifeCycleTime);
    if (c.LastRow > 0) {
      EXPECT_EQ(s->DataTimes[0], 5);
    }
    EXPECT_EQ(s->DataTimes[static_cast<std::size_t>(c.LastRow)], 0);
    for (std::size_t i = 0; i < c.BadLine; ++i) EXPECT_EQ(s->DataMeans[i], 0);
    EXPECT_EQ(s->DataMeans[c.BadLine], 9);
    EXPECT_EQ(port.Edits, (std::array<std::string, 4>{"a", "b", "c", "d"}));
    EXPECT_TRUE(port.PlotsShown.empty());
  }
}

// A token that fails to convert throws its SystemError instead of showing a message. The failing
// row's time is 4 when a value fails and 0 when the time token fails, and the life cycle follows
// it.
TEST_F(GrowthFitTest, ATokenThatDoesNotConvertEndsTheFitWithTheConversionError) {
  struct Case {
    Lines Rows;
    FormatSettings Format;
    std::string Error;
    double BadRowTime;
    std::int32_t LifeCycleTime;
  };
  const Case cases[] = {
      {{"3 1", "1..2 5"}, {'.', ","}, "'1..2' is not a valid floating point value", 0, 3},
      {{"3 1", ",4 5"}, {'.', ","}, "'' is not a valid floating point value", 0, 3},
      // A failing value keeps its row's time.
      {{"3 1", "4 ,2"}, {'.', ","}, "'' is not a valid floating point value", 4, 4},
      {{"3 1", "4 1,,2"}, {'.', ","}, "',2' is not a valid floating point value", 4, 4},
      {{"3 1", "4 1 ,2"}, {'.', ","}, "',2' is not a valid floating point value", 4, 4},
      {{"3 1", "4 2 , 3"}, {'.', ","}, "',' is not a valid floating point value", 4, 4},
      // Another decimal separator: a fraction does not convert.
      {{"3 1", "4 1.5"}, {',', "."}, "'1.5' is not a valid floating point value", 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Error);
    s = MakeSimulationState();
    port = FakeGrowthPort();
    fs = c.Format;
    EXPECT_EQ(FitError(c.Rows), c.Error);
    EXPECT_EQ(s->DataLastRow, 1);
    EXPECT_EQ(s->DataTimes[0], 3);
    EXPECT_EQ(s->DataTimes[1], c.BadRowTime);
    EXPECT_EQ(s->LifeCycleTime, c.LifeCycleTime);
    EXPECT_TRUE(port.Messages.empty());
    // The throw comes before the edits are written, so Edits[1] keeps a fresh port's "0".
    EXPECT_EQ(port.Edits[1], "0");
  }
}

// The limit of 501 lines, the limit of 101 values per row and the rule that the last row needs a
// value are all checked before anything is stored. The markers seeded below must survive, and
// trailing blank lines still count as lines.
TEST_F(GrowthFitTest, TextsBeyondTheTablesAreRefusedBeforeAnythingChanges) {
  const std::string row101 = [] {
    std::string r = "1";
    for (int k = 0; k < 101; ++k) r += " 1";
    return r;
  }();
  struct Case {
    const char* Name;
    Lines Rows;
    std::string Message;
  };
  const Case cases[] = {
      {"502 lines", Lines(502, "1 1"), "Line 502 is one too many: growth data may have at most 501 lines."},
      {"502 lines, the last ones empty", [] { Lines l(501, "1 1"); l.push_back(""); return l; }(),
       "Line 502 is one too many: growth data may have at most 501 lines."},
      {"102 values", {"0 1", "", row101 + " 1"}, "Line 3 has more than 101 values: a data row may have at most 101."},
      {"a last row without values", {"0 1", "5", ""},
       "Line 2, the last data row, has a time but no values: the last row must have at least one value."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    s = MakeSimulationState();
    s->DataLastRow = 4;
    s->LifeCycleTime = 8;
    s->DataTimes.fill(2);
    s->DataMeans.fill(3);
    port = FakeGrowthPort();
    Fit(c.Rows);
    EXPECT_EQ(port.Messages, (Lines{c.Message}));
    EXPECT_EQ(s->DataLastRow, 4);
    EXPECT_EQ(s->LifeCycleTime, 8);
    EXPECT_EQ(s->DataTimes[500], 2);
    EXPECT_EQ(s->DataMeans[0], 3);
    EXPECT_EQ(port.Edits[0], "0");
    EXPECT_TRUE(port.PlotsShown.empty());
  }
}

TEST_F(GrowthFitTest, TheLargestTextThatFitsIsFitted) {
  std::string row = "0";
  for (int k = 0; k < 101; ++k) row += " 2";
  Lines lines(501, row);
  Fit(lines);
  ASSERT_EQ(port.Messages.size(), 3u);
  EXPECT_EQ(port.Messages[1], "# of Var = 101");
  EXPECT_EQ(s->DataLastRow, 500);
  EXPECT_EQ(s->DataMeans[500], 2);
  // The limits come before an invalid row only when they stand before it.
  Lines bad(600, "1 1");
  bad[3] = "x";
  port.Messages.clear();
  Fit(bad);
  EXPECT_EQ(port.Messages, (Lines{"Error Data in line 4"}));
}

TEST_F(GrowthFitTest, HugeTimesSaturateTheRoundedTimes) {
  const std::string huge(400, '9');  // beyond a 64-bit float
  Fit({"0 1", "1 3", huge + " 5"});
  EXPECT_EQ(s->LifeCycleTime, std::numeric_limits<std::int32_t>::max());
  // Row 1 is closest to half the range, (9 - 1) / 2 = 4, so the midpoint takes its time of
  // 3000000000, which saturates like the life cycle.
  Fit({"0 1", "3000000000 4", "3000000001 9"});
  EXPECT_EQ(port.Edits[3], "2147483647");
  EXPECT_EQ(s->LifeCycleTime, std::numeric_limits<std::int32_t>::max());
}

}  // namespace

/*
 * Checks the leaf editor's control grid model, an EditorState changed only through free command
 * functions. BuildGrid lays out an odd columns-by-rows grid of points numbered from 1, row by row
 * from the top left, with two triangles per cell. The commands then select points, move them with
 * translation sliders and spread or flatten them with scale sliders, keeping the spins and sliders
 * in step with the selected point. Most tests start from StartedEditor's 3 x 5 grid and trace one
 * command's effect on points, counts and slider values.
 */
#include "leafeditor/model/ControlGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "leafeditor/model/GridCommands.h"
#include "leafeditor/model/PointDisplay.h"

namespace {

// StartEditor builds the 3 x 5 start-up grid with point 1 selected and point 2 as the source.
EditorState StartedEditor() {
  EditorState s;
  StartEditor(s);
  return s;
}

std::vector<int> Triple(const TriangleIndices& t) { return {t.A, t.B, t.C}; }

void ExpectPoint(const Point3D& p, double x, double y, double z) {
  EXPECT_DOUBLE_EQ(p.X, x);
  EXPECT_DOUBLE_EQ(p.Y, y);
  EXPECT_DOUBLE_EQ(p.Z, z);
}

TEST(BuildGrid, PositionsAndCountsForEachShape) {
  struct Case {
    int columns, rows;
    std::vector<double> xs;  // left to right
    std::vector<double> ys;  // top to bottom
    int source;
  };
  // Expected places are in hundredths, so built positions are rounded to two places; the spacing
  // depends on the shape: 11 columns over 11 rows run -0.83 to 0.83, but over 3 rows they run -2.5
  // to 2.5.
  const std::vector<double> elevenths = {-0.83, -0.67, -0.5, -0.33, -0.17, 0, 0.17, 0.33, 0.5, 0.67, 0.83};
  const std::vector<double> halves = {-2.5, -2, -1.5, -1, -0.5, 0, 0.5, 1, 1.5, 2, 2.5};
  const std::vector<double> halvesDown = {2.5, 2, 1.5, 1, 0.5, 0, -0.5, -1, -1.5, -2, -2.5};
  const std::vector<double> eleventhsDown = {0.83, 0.67, 0.5, 0.33, 0.17, 0, -0.17, -0.33, -0.5, -0.67, -0.83};
  // The source is the middle column of the top row, columns / 2 + 1: 2 for 3 columns, 6 for 11.
  const std::vector<Case> cases = {
      {3, 5, {-0.33, 0, 0.33}, {1, 0.5, 0, -0.5, -1}, 2},
      {11, 11, elevenths, eleventhsDown, 6},
      {3, 11, {-0.17, 0, 0.17}, halvesDown, 2},
      {11, 3, halves, {0.17, 0, -0.17}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
    EditorState s;
    s.GridColumns = c.columns;
    s.GridRows = c.rows;
    BuildGrid(s);
    EXPECT_EQ(s.GridPointCount, c.columns * c.rows);
    EXPECT_EQ(s.NumPoints, c.columns * c.rows);
    // Two triangles per cell: 3 x 5 has 2 x 4 cells, so 16 triangles.
    EXPECT_EQ(s.NumTriangles, 2 * (c.columns - 1) * (c.rows - 1));
    EXPECT_EQ(s.SourcePoint, c.source);
    EXPECT_EQ(s.SpinEdit6.Value, c.source);
    EXPECT_EQ(s.SpinEdit1.Max, s.GridPointCount);
    for (int m = 1; m <= s.GridPointCount; ++m) {
      // Row-major from 1: with 3 columns, point 5 lies in row 1, column 1, both counted from 0.
      const int row = (m - 1) / c.columns, column = (m - 1) % c.columns;
      SCOPED_TRACE("point " + std::to_string(m));
      ExpectPoint(s.ControlPoints[m], c.xs[column], c.ys[row], 0);
    }
    // Every triangle names grid points only, and every point is used.
    std::set<int> used;
    for (int t = 1; t <= s.NumTriangles; ++t)
      for (int n : Triple(s.MeshTriangles[t])) {
        ASSERT_GE(n, 1);
        ASSERT_LE(n, s.GridPointCount);
        used.insert(n);
      }
    EXPECT_EQ(static_cast<int>(used.size()), s.GridPointCount);
  }
}

TEST(BuildGrid, StartUpState) {
  const EditorState s = StartedEditor();
  EXPECT_EQ(s.NumPoints, 15);
  EXPECT_EQ(s.NumTriangles, 16);
  EXPECT_EQ(s.SourcePoint, 2);
  ExpectPoint(s.ControlPoints[2], 0, 1, 0);
  EXPECT_EQ(s.SpinEdit1.Min, 1);
  EXPECT_EQ(s.SpinEdit1.Max, 15);
  EXPECT_EQ(SelectedPoint(s), 1);
  EXPECT_EQ(s.Button4Caption, "Lock");
  EXPECT_TRUE(ScaleSlidersEnabled(s));
  // The translation sliders follow point 1 at (-0.33, 1, 0).
  EXPECT_EQ(s.TrackBar2.Value, -33);
  EXPECT_EQ(s.TrackBar3.Value, 100);
  EXPECT_EQ(s.TrackBar4.Value, 0);
  EXPECT_EQ(ControlPointLabel(s, FormatSettings{'.', ","}), "Control Point : 1 (-0.33,1,0)");
  // The first row of cells: the left cell is cut along 2-4, the right one along 2-6, mirrored
  // about the middle column.
  EXPECT_EQ(Triple(s.MeshTriangles[1]), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(Triple(s.MeshTriangles[2]), (std::vector<int>{4, 2, 5}));
  EXPECT_EQ(Triple(s.MeshTriangles[3]), (std::vector<int>{2, 6, 5}));
  EXPECT_EQ(Triple(s.MeshTriangles[4]), (std::vector<int>{2, 3, 6}));
  // The selection's colour wins over the source's; every other point is plain.
  EXPECT_EQ(PointNumberColourOf(s, 1), PointNumberColour::Selected);
  EXPECT_EQ(PointNumberColourOf(s, 2), PointNumberColour::Source);
  EXPECT_EQ(PointNumberColourOf(s, 3), PointNumberColour::Plain);
}

// 11 x 11 gives 121 points and 2 x 10 x 10 = 200 triangles, with source 6.
TEST(GridSizeSpins, OddCountsOnlyAndEachChangeRebuilds) {
  EditorState s = StartedEditor();
  ChangeGridColumns(s, 11);
  ChangeGridRows(s, 11);
  EXPECT_EQ(s.GridPointCount, 121);
  EXPECT_EQ(s.NumTriangles, 200);
  EXPECT_EQ(s.SourcePoint, 6);
  struct Case {
    int typed, columns;
  };
  // Out of range comes into 3 to 11; an even count goes down to the odd one below.
  for (const Case& c : {Case{12, 11}, Case{6, 5}, Case{4, 3}, Case{0, 3}, Case{-7, 3}, Case{10, 9}, Case{7, 7}}) {
    SCOPED_TRACE(c.typed);
    // Each case runs on the grid left by the case before, with the rows still 11: 9 columns give
    // 99 points and source 9 / 2 + 1 = 5.
    ChangeGridColumns(s, c.typed);
    EXPECT_EQ(s.SpinEdit2.Value, c.columns);
    EXPECT_EQ(s.GridColumns, c.columns);
    EXPECT_EQ(s.GridPointCount, c.columns * 11);
    EXPECT_EQ(s.SourcePoint, c.columns / 2 + 1);
  }
}

TEST(GridSizeSpins, SelectionAboveAShrunkGridComesDownToItsLastPoint) {
  EditorState s = StartedEditor();
  ChangeGridColumns(s, 11);
  ChangeGridRows(s, 11);
  ChangeSelection(s, 100);
  EXPECT_EQ(s.SpinEdit4.Value, 100);
  ChangeGridRows(s, 3);
  EXPECT_EQ(SelectedPoint(s), 33);
  EXPECT_EQ(s.SpinEdit4.Value, 33) << "LValue follows the selection";
  // A typed selection past the grid is clamped the same way, to the last point.
  ChangeSelection(s, 500);
  EXPECT_EQ(SelectedPoint(s), 33);
}

TEST(Selection, ButtonsStepWithinTheGrid) {
  struct Case {
    const char* what;
    int from;
    void (*press)(EditorState&);
    int to;
  };
  // A step is 1 across, or one row of 3 up and down, and is then kept within 1 to 15: up from 3
  // would give 0 and lands on 1, down from 13 would give 16 and lands on 15.
  const std::vector<Case> cases = {
      {"left", 5, SelectLeft, 4},  {"left on point 1", 1, SelectLeft, 1}, {"right", 5, SelectRight, 6},
      {"right on the last point", 15, SelectRight, 15},                  {"up", 5, SelectUp, 2},
      {"up from the top row", 3, SelectUp, 1},                           {"up on point 1", 1, SelectUp, 1},
      {"down", 5, SelectDown, 8},  {"down from the bottom row", 13, SelectDown, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorState s = StartedEditor();
    ChangeSelection(s, c.from);
    // LValue is first moved off every expected value, so the check below shows whether the
    // selection handler set it.
    ChangeLValue(s, 9);
    c.press(s);
    EXPECT_EQ(SelectedPoint(s), c.to);
    // The spin's handler, which moves LValue, runs only when the selection changes.
    EXPECT_EQ(s.SpinEdit4.Value, c.from == c.to ? 9 : c.to);
  }
}

TEST(TranslationSliders, MoveTheSelectedPointAndFollowIt) {
  EditorState s = StartedEditor();
  ChangeSelection(s, 8);  // (0, 0, 0)
  // X slider 57 sets X to 0.57; Z -300 is held at -200, so Z becomes -2.
  MoveTranslationSlider(s, Axis::X, 57);
  MoveTranslationSlider(s, Axis::Z, -300);
  ExpectPoint(s.ControlPoints[8], 0.57, 0, -2);
  EXPECT_EQ(s.TrackBar4.Value, -200);
  // Selecting another point moves the sliders onto it.
  ChangeSelection(s, 15);
  EXPECT_EQ(s.TrackBar2.Value, 33);
  EXPECT_EQ(s.TrackBar3.Value, -100);
  EXPECT_EQ(s.TrackBar4.Value, 0);
  ExpectPoint(s.ControlPoints[15], 0.33, -1, 0);
  ExpectPoint(s.ControlPoints[8], 0.57, 0, -2);
}

TEST(TranslationSliders, FollowingRoundsOnlyWhereASliderPositionChanges) {
  EditorState s = StartedEditor();
  // 3 x 11 with point 1 selected: it is built at Y = 2.5 while the Y slider shows 100.
  ChangeGridRows(s, 11);
  // Building put point 1 at Y 2.5, beyond the slider's 200; the slider's move from 100 to 200
  // writes its own value, 2, back to the point.
  EXPECT_EQ(s.TrackBar3.Value, 200);
  EXPECT_DOUBLE_EQ(s.ControlPoints[1].Y, 2);
  // The Y slider already shows 200: point 2 keeps 2.5 when selected.
  ChangeSelection(s, 2);
  EXPECT_DOUBLE_EQ(s.ControlPoints[2].Y, 2.5);
  // A user's move always applies, also to the position the slider holds.
  MoveTranslationSlider(s, Axis::Y, 200);
  EXPECT_DOUBLE_EQ(s.ControlPoints[2].Y, 2);
  // A coordinate off the hundredths stays where its rounding matches the slider.
  s.ControlPoints[5].X = 0.004;
  ChangeSelection(s, 5);
  // 0.004 rounds to 0, the position the X slider already holds from point 2, so nothing is written
  // back.
  EXPECT_DOUBLE_EQ(s.ControlPoints[5].X, 0.004);
  s.ControlPoints[8].X = 0.126;
  ChangeSelection(s, 8);
  // 0.126 rounds to 13, a new slider position, so the point takes 0.13.
  EXPECT_DOUBLE_EQ(s.ControlPoints[8].X, 0.13);
}

TEST(ScaleSliders, XAndYPlaceColumnsAndRowsAndFlattenZ) {
  EditorState s = StartedEditor();
  ChangeSelection(s, 8);
  MoveTranslationSlider(s, Axis::Z, 80);
  ChangeSelection(s, 2);
  // Scale X at 100 adds 1 to the column spacing, putting the columns at 0 and ±(0.33 + 1) = ±1.33;
  // every Z, point 8's 0.8 included, goes to 0.
  MoveScaleSlider(s, Axis::X, 100);
  const std::vector<double> columns = {-1.33, 0, 1.33};
  const std::vector<double> rows = {0.5, 0.25, 0, -0.25, -0.5};
  for (int m = 1; m <= 15; ++m) {
    EXPECT_DOUBLE_EQ(s.ControlPoints[m].X, columns[(m - 1) % 3]) << m;
    EXPECT_EQ(s.ControlPoints[m].Z, 0) << m;
  }
  // Scale Y at -25 takes 0.25 off the row spacing of 0.5, so the rows sit at multiples of 0.25.
  MoveScaleSlider(s, Axis::Y, -25);
  for (int m = 1; m <= 15; ++m)
    EXPECT_DOUBLE_EQ(s.ControlPoints[m].Y, rows[(m - 1) / 3]) << m;
  MoveScaleSlider(s, Axis::X, 0);
  EXPECT_DOUBLE_EQ(s.ControlPoints[1].X, -0.33) << "at 0 the columns return to their built places";
}

TEST(ScaleSliders, ZMultipliesAgainAtEveryMove) {
  EditorState s = StartedEditor();
  ChangeSelection(s, 8);
  MoveTranslationSlider(s, Axis::Z, 80);
  ChangeSelection(s, 9);
  MoveTranslationSlider(s, Axis::Z, -60);
  ChangeSelection(s, 2);  // a point with Z = 0, which stays 0
  // Each move multiplies Z by value / 100: 0.8 x 0.5 x 1 = 0.4 and -0.6 x 0.5 x 1 = -0.3.
  MoveScaleSlider(s, Axis::Z, 50);
  MoveScaleSlider(s, Axis::Z, 100);
  EXPECT_DOUBLE_EQ(s.ControlPoints[8].Z, 0.4);
  EXPECT_DOUBLE_EQ(s.ControlPoints[9].Z, -0.3);
  EXPECT_EQ(s.ControlPoints[2].Z, 0);
  MoveScaleSlider(s, Axis::Z, 0);
  MoveScaleSlider(s, Axis::Z, 200);
  EXPECT_EQ(s.ControlPoints[8].Z, 0) << "a Z scaled to 0 stays 0";
  EXPECT_EQ(s.ControlPoints[9].Z, 0);
}

TEST(ScaleSliders, LockDisablesThemWithoutTouchingTheGrid) {
  EditorState s = StartedEditor();
  ToggleScaleLock(s);
  EXPECT_TRUE(s.ScaleLocked);
  EXPECT_FALSE(ScaleSlidersEnabled(s));
  EXPECT_EQ(s.Button4Caption, "UnLock");
  // While locked, the move is ignored: the X scale slider stays at 0 and point 1 keeps -0.33.
  MoveScaleSlider(s, Axis::X, 150);
  EXPECT_EQ(s.TrackBar5.Value, 0);
  EXPECT_DOUBLE_EQ(s.ControlPoints[1].X, -0.33);
  ToggleScaleLock(s);
  EXPECT_FALSE(s.ScaleLocked);
  EXPECT_EQ(s.Button4Caption, "Lock");
  MoveScaleSlider(s, Axis::X, 150);
  // Unlocked, 150 widens the spacing by 1.5, putting point 3 at 0.33 + 1.5 = 1.83.
  EXPECT_DOUBLE_EQ(s.ControlPoints[3].X, 1.83);
}

TEST(SetPoint, MovesLValueOntoRValueOnlyWhenTheyDiffer) {
  EditorState s = StartedEditor();
  ChangeSelection(s, 4);
  EXPECT_EQ(s.SpinEdit4.Value, 4);
  // LValue 4 follows the selection and equals RValue 4, so the click copies nothing.
  ChangeRValue(s, 4);
  const auto before = s.ControlPoints;
  SetPointClick(s);
  for (int m = 1; m <= 15; ++m) ExpectPoint(s.ControlPoints[m], before[m].X, before[m].Y, before[m].Z);
  ChangeRValue(s, 15);
  // RValue 15 differs, so point 4 takes point 15's coordinates (0.33, -1, 0).
  SetPointClick(s);
  ExpectPoint(s.ControlPoints[4], 0.33, -1, 0);
  EXPECT_EQ(s.TrackBar2.Value, 33) << "the sliders follow the moved, selected point";
  // LValue is clamped to 121, the largest grid's count, not to this grid's 15 points.
  ChangeLValue(s, 999);
  EXPECT_EQ(s.SpinEdit4.Value, 121);
}

TEST(SourcePoint, SpinSetsTheSourcePointWithinItsRange) {
  EditorState s = StartedEditor();
  ChangeSourcePoint(s, 7);
  EXPECT_EQ(s.SourcePoint, 7);
  EXPECT_EQ(PointNumberColourOf(s, 7), PointNumberColour::Source);
  ChangeSourcePoint(s, 1);
  EXPECT_EQ(PointNumberColourOf(s, 1), PointNumberColour::Selected) << "the selection's colour comes first";
  // The source spin is clamped to 121 whatever the grid's size.
  ChangeSourcePoint(s, 400);
  EXPECT_EQ(s.SourcePoint, 121);
  // NewGrid rebuilds the 3 x 5 grid and puts the source back on its middle column, 2.
  NewGrid(s);
  EXPECT_EQ(s.SourcePoint, 2);
}

TEST(DefaultValue, ChangesNothing) {
  EditorState s = StartedEditor();
  ChangeSelection(s, 5);
  MoveTranslationSlider(s, Axis::Z, 35);
  MoveScaleSlider(s, Axis::Y, 20);
  const EditorState before = s;
  // All 121 slots are compared, so no point past the grid may change either.
  DefaultValueClick(s);
  for (int m = 1; m <= 121; ++m) ExpectPoint(s.ControlPoints[m], before.ControlPoints[m].X,
                                             before.ControlPoints[m].Y, before.ControlPoints[m].Z);
  EXPECT_EQ(s.NumPoints, before.NumPoints);
  EXPECT_EQ(s.NumTriangles, before.NumTriangles);
  EXPECT_EQ(s.SourcePoint, before.SourcePoint);
  for (Axis a : {Axis::X, Axis::Y, Axis::Z}) {
    EXPECT_EQ(TranslationSlider(s, a).Value, TranslationSlider(before, a).Value);
    EXPECT_EQ(ScaleSlider(s, a).Value, ScaleSlider(before, a).Value);
  }
}

TEST(NewGrid, ResetsPointsButLeavesTheSlidersWhereTheyAre) {
  EditorState s = StartedEditor();
  MoveScaleSlider(s, Axis::X, 100);
  MoveScaleSlider(s, Axis::Z, 30);
  ChangeSelection(s, 6);
  // NewGrid places the points from the grid size alone, ignoring the X scale of 100 still on its
  // slider: point 3 is back at 0.33 and point 6 at (0.33, 0.5).
  NewGrid(s);
  EXPECT_DOUBLE_EQ(s.ControlPoints[3].X, 0.33);
  EXPECT_EQ(s.TrackBar5.Value, 100);
  EXPECT_EQ(s.TrackBar7.Value, 30);
  EXPECT_EQ(s.TrackBar2.Value, 33) << "the translation sliders follow point 6 at its built place";
}

}  // namespace

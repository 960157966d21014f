/*
 * Checks how a leaf block is written as text lines and how a grid is split into triangles for
 * drawing and for writing. WriteLeafBlock gives a Name line, a Source line, one Point line per
 * point with coordinates times 100, then the triangles of a columns-by-rows grid.
 * GridMeshTriangles and LeafBlockTriangles list the same triangles turning in opposite directions,
 * which signed areas check over every odd grid size.
 */
#include "leafeditor/model/LeafBlockWriter.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "leafeditor/model/ControlGrid.h"
#include "leafeditor/model/GridTriangulation.h"

namespace {

// The 3 x 5 start-up grid with source point 2, at (0, 1, 0), moved to the origin and written in
// hundredths, so point 1 at (-0.33, 1) becomes -33 0 0; 2 header lines, 15 points and 16
// triangles.
const std::vector<std::string> kWorkedExample = {
    "Name=Leaf1",        "Source=2",          "Point=-33 0 0",     "Point=0 0 0",       "Point=33 0 0",
    "Point=-33 -50 0",   "Point=0 -50 0",     "Point=33 -50 0",    "Point=-33 -100 0",  "Point=0 -100 0",
    "Point=33 -100 0",   "Point=-33 -150 0",  "Point=0 -150 0",    "Point=33 -150 0",   "Point=-33 -200 0",
    "Point=0 -200 0",    "Point=33 -200 0",   "Triangle=1 4 2",    "Triangle=4 5 2",    "Triangle=2 5 6",
    "Triangle=2 6 3",    "Triangle=4 7 5",    "Triangle=7 8 5",    "Triangle=5 8 9",    "Triangle=5 9 6",
    "Triangle=7 10 8",   "Triangle=10 11 8",  "Triangle=8 11 12",  "Triangle=8 12 9",   "Triangle=10 13 11",
    "Triangle=13 14 11", "Triangle=11 14 15", "Triangle=11 15 12",
};

TEST(WriteLeafBlock, DefaultGridShiftedToItsSourcePointGivesTheWorkedExample) {
  EditorState s;
  StartEditor(s);
  const Point3D source = s.ControlPoints[2];
  std::vector<Point3D> shifted;
  for (int m = 1; m <= s.GridPointCount; ++m)
    shifted.push_back({s.ControlPoints[m].X - source.X, s.ControlPoints[m].Y - source.Y,
                       s.ControlPoints[m].Z - source.Z});
  const auto lines = WriteLeafBlock("Leaf1", 2, shifted, 3, 5, FormatSettings{'.', ","});
  ASSERT_EQ(lines.size(), 33u);
  for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], kWorkedExample[k]) << "line " << k + 1;
}

TEST(WriteLeafBlock, NumbersInTheGeneralFormatWithTheLocaleSeparator) {
  // Times 100 in the general format: 0.125 gives 12.5, -1e-7 gives -1E-5 and 2.5e13 gives 2.5E15;
  // the decimal separator comes from the format settings.
  const std::vector<Point3D> points = {{0.125, -1e-7, 12345678.9}, {-0.0001, 2.5e13, 1}};
  struct Case {
    char separator;
    std::string first, second;
  };
  for (const Case& c : {Case{'.', "Point=12.5 -1E-5 1234567890", "Point=-0.01 2.5E15 100"},
                        Case{',', "Point=12,5 -1E-5 1234567890", "Point=-0,01 2,5E15 100"}}) {
    SCOPED_TRACE(c.separator);
    // A 3 x 3 grid has 8 triangles; the name is written as given, spaces and '=' included, and the
    // source -4 is written unchecked.
    const auto lines = WriteLeafBlock(" odd = name ", -4, points, 3, 3, FormatSettings{c.separator, ""});
    ASSERT_EQ(lines.size(), 2u + 2u + 8u);
    EXPECT_EQ(lines[0], "Name= odd = name ");
    EXPECT_EQ(lines[1], "Source=-4");
    EXPECT_EQ(lines[2], c.first);
    EXPECT_EQ(lines[3], c.second);
  }
}

// Signed area of a triangle of the grid in the plane z = 0.
double SignedArea(const EditorState& s, const TriangleIndices& t) {
  // Half the cross product of the edges p-q and p-r, which is negative for a clockwise turn with y
  // up.
  const Point3D &p = s.ControlPoints[t.A], &q = s.ControlPoints[t.B], &r = s.ControlPoints[t.C];
  return ((q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X)) / 2;
}

TEST(GridTriangulation, EveryOddGridIsCoveredOnceWithOneOrientation) {
  for (int c = 3; c <= 11; c += 2) {
    for (int r = 3; r <= 11; r += 2) {
      SCOPED_TRACE(std::to_string(c) + " x " + std::to_string(r));
      EditorState s;
      s.GridColumns = c;
      s.GridRows = r;
      BuildGrid(s);
      const auto mesh = GridMeshTriangles(c, r);
      const auto block = LeafBlockTriangles(c, r);
      ASSERT_EQ(mesh.size(), static_cast<std::size_t>(2 * (c - 1) * (r - 1)));
      ASSERT_EQ(block.size(), mesh.size());
      // The grid's bounding rectangle: its width runs from point 1 to the end of the top row, its
      // height from point 1 to the last point.
      const double width = s.ControlPoints[c].X - s.ControlPoints[1].X;
      const double height = s.ControlPoints[1].Y - s.ControlPoints[c * r].Y;
      double meshArea = 0, blockArea = 0;
      for (std::size_t t = 0; t < mesh.size(); ++t) {
        // The drawn mesh turns clockwise seen from +z, the written one the other way.
        const double a = SignedArea(s, mesh[t]);
        ASSERT_LT(a, 0) << "triangle " << t + 1;
        meshArea += a;
        blockArea += SignedArea(s, block[t]);
        EXPECT_EQ(block[t].A, mesh[t].A);
        EXPECT_EQ(block[t].B, mesh[t].C);
        EXPECT_EQ(block[t].C, mesh[t].B);
      }
      EXPECT_NEAR(-meshArea, width * height, 1e-9);
      EXPECT_NEAR(blockArea, width * height, 1e-9);
    }
  }
}

TEST(GridTriangulation, DiagonalsMirrorAboutTheMiddleColumn) {
  // 5 x 3: cells 1 and 2 of a row lie left of the middle column, 3 and 4 right of it.
  const auto mesh = GridMeshTriangles(5, 3);
  const std::vector<std::vector<int>> firstRow = {{1, 2, 6},  {6, 2, 7},  {2, 3, 7},  {7, 3, 8},
                                                  {3, 9, 8},  {3, 4, 9},  {4, 10, 9}, {4, 5, 10}};
  for (std::size_t t = 0; t < firstRow.size(); ++t)
    EXPECT_EQ((std::vector<int>{mesh[t].A, mesh[t].B, mesh[t].C}), firstRow[t]) << "triangle " << t + 1;
  // mesh[8] is triangle 9, the first of the second row of cells, whose top-left corner is point 6.
  EXPECT_EQ(mesh[8].A, 6) << "the second row pair starts at the second row";
}

}  // namespace

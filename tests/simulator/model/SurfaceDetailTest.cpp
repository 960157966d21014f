#include "simulator/model/SurfaceDetail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "simulator/model/ShapeGrid.h"
#include "simulator/model/SurfaceNormals.h"
#include "simulator/model/SurfaceTexCoords.h"
#include "tests/support/ShapeFixtures.h"

namespace {

enum class Diagonal { Falling, Rising, Mirrored };

// A grid of points 1..columns*rows row by row, two triangles per cell cut by
// `diagonal` (Mirrored: rising left of the middle column, falling right of
// it, as the leaf editor cuts), turning +1 or -1 in grid coordinates.
std::vector<TriangleIndices> GridTriangles(int columns, int rows, Diagonal diagonal, int turn) {
  std::vector<TriangleIndices> out;
  const auto at = [columns](int c, int r) { return r * columns + c + 1; };
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c) {
      const bool falling = diagonal == Diagonal::Falling ||
                           (diagonal == Diagonal::Mirrored && c >= (columns - 1) / 2);
      TriangleIndices a, b;
      if (falling) {
        a = {at(c, r), at(c + 1, r), at(c + 1, r + 1)};
        b = {at(c, r), at(c + 1, r + 1), at(c, r + 1)};
      } else {
        a = {at(c, r), at(c + 1, r), at(c, r + 1)};
        b = {at(c + 1, r), at(c + 1, r + 1), at(c, r + 1)};
      }
      // Listed as above they turn +1 (column right, row down).
      if (turn < 0) {
        std::swap(a.B, a.C);
        std::swap(b.B, b.C);
      }
      out.push_back(a);
      out.push_back(b);
    }
  return out;
}

std::vector<Point3D> GridPoints(int columns, int rows) {
  std::vector<Point3D> points;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      points.push_back({double(c), -double(r), 0.1 * c * (columns - 1 - c)});
  return points;
}

// The state with the shape chosen as leaf and prepared.
std::unique_ptr<SimulationState> WithLeaf(const std::vector<Point3D>& points,
                                          const std::vector<TriangleIndices>& triangles) {
  auto s = MakeSimulationState();
  s->LeafSize = {1, 1, 1};
  StoreChosenLeaf(*s, MakeShape(points, triangles));
  ComputeLeafNormals(*s);
  ComputeLeafTexCoords(*s);
  return s;
}

int Turn(int columns, int p0, int p1, int p2) {
  const int c0 = (p0 - 1) % columns, r0 = (p0 - 1) / columns;
  const int c1 = (p1 - 1) % columns, r1 = (p1 - 1) / columns;
  const int c2 = (p2 - 1) % columns, r2 = (p2 - 1) / columns;
  const int cross = (c1 - c0) * (r2 - r0) - (c2 - c0) * (r1 - r0);
  return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

TEST(FindShapeGrid, FindsAGridOfEitherDiagonalAndWindingAndNothingElse) {
  struct Case {
    const char* name;
    std::vector<Point3D> points;
    std::vector<TriangleIndices> triangles;
    int columns, rows;  // 0: no grid
  };
  auto grid = [](int c, int r, Diagonal d, int turn) { return GridTriangles(c, r, d, turn); };
  std::vector<TriangleIndices> missing = grid(5, 5, Diagonal::Falling, 1);
  missing.pop_back();
  std::vector<TriangleIndices> doubled = grid(5, 5, Diagonal::Falling, 1);
  doubled.back() = doubled[doubled.size() - 2];
  std::vector<TriangleIndices> overlapping = grid(3, 3, Diagonal::Falling, 1);
  overlapping[1] = {1, 2, 5};  // shares a side with the cell's other triangle
  std::vector<TriangleIndices> spanning = grid(4, 3, Diagonal::Falling, 1);
  spanning[0] = {1, 3, 7};  // two cells wide
  std::vector<TriangleIndices> unused = grid(5, 5, Diagonal::Falling, 1);
  unused.push_back({1, 2, 200});  // names no point of the shape: never drawn
  std::vector<TriangleIndices> shuffled = grid(3, 3, Diagonal::Falling, 1);
  for (TriangleIndices& t : shuffled)
    for (int* p : {&t.A, &t.B, &t.C}) *p = *p == 1 ? 2 : *p == 2 ? 1 : *p;
  const Case cases[] = {
      {"falling, +1", GridPoints(11, 11), grid(11, 11, Diagonal::Falling, 1), 11, 11},
      {"falling, -1", GridPoints(11, 11), grid(11, 11, Diagonal::Falling, -1), 11, 11},
      {"rising, +1", GridPoints(5, 7), grid(5, 7, Diagonal::Rising, 1), 5, 7},
      {"editor's mirrored, -1", GridPoints(7, 3), grid(7, 3, Diagonal::Mirrored, -1), 7, 3},
      {"editor's mirrored, +1", GridPoints(3, 11), grid(3, 11, Diagonal::Mirrored, 1), 3, 11},
      {"a triangle that is not drawn", GridPoints(5, 5), unused, 5, 5},
      {"a cell short of a triangle", GridPoints(5, 5), missing, 0, 0},
      {"a triangle twice", GridPoints(5, 5), doubled, 0, 0},
      {"two triangles over one side", GridPoints(3, 3), overlapping, 0, 0},
      {"a triangle over two cells", GridPoints(4, 3), spanning, 0, 0},
      {"points out of row order", GridPoints(3, 3), shuffled, 0, 0},
      {"a fan", GridPoints(2, 3), {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {1, 5, 6}}, 0, 0},
      {"no triangles", GridPoints(3, 3), {}, 0, 0},
  };
  for (const Case& c : cases) {
    const auto s = WithLeaf(c.points, c.triangles);
    const std::optional<ShapeGrid> g = FindShapeGrid(LeafDrawTables(*s));
    if (c.columns == 0) {
      EXPECT_FALSE(g.has_value()) << c.name;
      EXPECT_EQ(s->LeafDetail.LevelCount, 0) << c.name;
      continue;
    }
    ASSERT_TRUE(g.has_value()) << c.name;
    EXPECT_EQ(g->Columns, c.columns) << c.name;
    EXPECT_EQ(g->Rows, c.rows) << c.name;
    EXPECT_GE(s->LeafDetail.LevelCount, 1) << c.name;
  }
}

// Each level keeps the outline and covers the whole grid, every triangle
// wound as the cells under it, naming only points on kept lines.
TEST(MakeSurfaceDetail, LevelsKeepTheOutlineTheWindingAndCoverTheGrid) {
  struct Case {
    const char* name;
    int columns, rows;
    Diagonal diagonal;
    int turn;
    std::vector<int> trianglesPerLevel;
  };
  const Case cases[] = {
      {"11 x 11 leaf", 11, 11, Diagonal::Mirrored, -1, {50, 18, 8, 2}},
      {"11 x 11, other winding", 11, 11, Diagonal::Falling, 1, {50, 18, 8, 2}},
      {"5 x 5 petal", 5, 5, Diagonal::Mirrored, 1, {8, 2}},
      {"3 x 11", 3, 11, Diagonal::Rising, -1, {10, 6, 4, 2}},
      {"3 x 3", 3, 3, Diagonal::Falling, 1, {2}},
      {"2 x 2: nothing to drop", 2, 2, Diagonal::Falling, 1, {}},
  };
  for (const Case& c : cases) {
    const auto s = WithLeaf(GridPoints(c.columns, c.rows),
                            GridTriangles(c.columns, c.rows, c.diagonal, c.turn));
    const SurfaceDetail& d = s->LeafDetail;
    ASSERT_EQ(d.LevelCount, int(c.trianglesPerLevel.size())) << c.name;
    for (int level = 1; level <= d.LevelCount; ++level) {
      const CoarseMesh& m = d.Levels[level - 1];
      EXPECT_EQ(m.CornerCount, 3 * c.trianglesPerLevel[level - 1]) << c.name << " " << level;
      std::set<int> columnsUsed, rowsUsed;
      double area = 0;
      for (int k = 0; k < m.CornerCount; k += 3) {
        const int p0 = m.Corners[k], p1 = m.Corners[k + 1], p2 = m.Corners[k + 2];
        EXPECT_EQ(Turn(c.columns, p0, p1, p2), c.turn) << c.name << " " << level;
        for (const int p : {p0, p1, p2}) {
          ASSERT_GE(p, 1);
          ASSERT_LE(p, c.columns * c.rows);
          columnsUsed.insert((p - 1) % c.columns);
          rowsUsed.insert((p - 1) / c.columns);
        }
        const int x0 = (p0 - 1) % c.columns, y0 = (p0 - 1) / c.columns;
        const int x1 = (p1 - 1) % c.columns, y1 = (p1 - 1) / c.columns;
        const int x2 = (p2 - 1) % c.columns, y2 = (p2 - 1) / c.columns;
        area += std::abs((x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)) / 2.0;
      }
      EXPECT_EQ(area, double((c.columns - 1) * (c.rows - 1))) << c.name << " " << level;
      EXPECT_EQ(int(columnsUsed.size()), m.Columns) << c.name << " " << level;
      EXPECT_EQ(int(rowsUsed.size()), m.Rows) << c.name << " " << level;
      EXPECT_EQ(*columnsUsed.begin(), 0) << c.name;
      EXPECT_EQ(*columnsUsed.rbegin(), c.columns - 1) << c.name;
      EXPECT_EQ(*rowsUsed.begin(), 0) << c.name;
      EXPECT_EQ(*rowsUsed.rbegin(), c.rows - 1) << c.name;
    }
  }
}

// Cells of both windings under one coarse cell: no level that would merge
// them is made, and the shape is drawn in full there.
TEST(MakeSurfaceDetail, MakesNoLevelThatWouldMergeCellsOfBothWindings) {
  std::vector<TriangleIndices> triangles = GridTriangles(5, 5, Diagonal::Falling, 1);
  std::swap(triangles[0].B, triangles[0].C);
  std::swap(triangles[1].B, triangles[1].C);  // the first cell turns the other way
  const auto s = WithLeaf(GridPoints(5, 5), triangles);
  EXPECT_TRUE(FindShapeGrid(LeafDrawTables(*s)).has_value());
  EXPECT_EQ(s->LeafDetail.LevelCount, 0);

  std::swap(triangles[0].B, triangles[0].C);  // now the cell's two triangles disagree
  const auto t = WithLeaf(GridPoints(5, 5), triangles);
  EXPECT_EQ(t->LeafDetail.LevelCount, 0);
}

// A flat grid of evenly spaced points loses nothing to any level; a bowed
// one keeps its full mesh where its dropped points would show, and takes
// coarser levels the smaller it is on screen.
TEST(CoarseLevelFor, TakesTheCoarsestLevelWhoseDroppedPointsDoNotShow) {
  std::vector<Point3D> flat = GridPoints(11, 11);
  for (Point3D& p : flat) p.Z = 0;
  const auto even = WithLeaf(flat, GridTriangles(11, 11, Diagonal::Falling, 1));
  const auto bowed = WithLeaf(GridPoints(11, 11), GridTriangles(11, 11, Diagonal::Falling, 1));
  ASSERT_EQ(even->LeafDetail.LevelCount, 4);
  ASSERT_EQ(bowed->LeafDetail.LevelCount, 4);
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    const SurfaceDetail& detail;
    FloatTriple scale;
    float pixelsPerUnit;
    int level;
  };
  const Case cases[] = {
      {"flat, near", even->LeafDetail, {1, 1, 1}, 1e4f, 4},
      {"bowed, near", bowed->LeafDetail, {1, 1, 1}, 1e4f, 0},
      {"bowed, unseen", bowed->LeafDetail, {1, 1, 1}, 0, 4},
      // The z bow 0.1 c (10 - c) strays 0.1 at every second column, more at
      // every fourth: 0.24 pixels and more at 2.4 pixels a unit.
      {"bowed, every 2nd line strays 0.1", bowed->LeafDetail, {1, 1, 1}, 2.4f, 1},
      {"bowed, drawn flat along z", bowed->LeafDetail, {1, 1, 0}, 1e4f, 4},
      {"bowed, drawn mirrored", bowed->LeafDetail, {-1, -1, -1}, 2.4f, 1},
      {"reaching the eye", bowed->LeafDetail, {1, 1, 1}, inf, 0},
      {"unknown size", bowed->LeafDetail, {1, 1, 1}, nan, 0},
      {"unknown scale", bowed->LeafDetail, {nan, 1, 1}, 1, 0},
      {"no grid", SurfaceDetail{}, {1, 1, 1}, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CoarseLevelFor(c.detail, c.scale, c.pixelsPerUnit), c.level) << c.name;
}

// The coarse mesh changes only the corners: each kept point is sent with its
// full-mesh vertex, normals and texture coordinate, and the back pass keeps
// the full mesh's last front corner.
TEST(UseCoarseMesh, ChangesOnlyTheCornersAndOnlyForTheMeshItWasMadeFor) {
  const auto s = WithLeaf(GridPoints(11, 11), GridTriangles(11, 11, Diagonal::Mirrored, -1));
  SurfaceArrays full;
  FillLeafArrays(*s, 2, 3, 4, full);
  for (int level = 0; level <= 5; ++level) {
    SurfaceArrays a = full;
    UseCoarseMesh(s->LeafDetail, level, a);
    EXPECT_EQ(a.Vertices, full.Vertices);
    EXPECT_EQ(a.FrontNormals, full.FrontNormals);
    EXPECT_EQ(a.BackNormals, full.BackNormals);
    EXPECT_EQ(a.TexCoords, full.TexCoords);
    EXPECT_EQ(a.LastFrontPoint, full.LastFrontPoint);
    if (level == 0 || level > s->LeafDetail.LevelCount) {
      EXPECT_EQ(a.CornerCount, full.CornerCount) << level;
      EXPECT_EQ(a.BackCorners, full.BackCorners) << level;
      continue;
    }
    const CoarseMesh& m = s->LeafDetail.Levels[level - 1];
    ASSERT_EQ(a.CornerCount, m.CornerCount);
    for (int k = 0; k < m.CornerCount; k += 3) {
      EXPECT_EQ(a.BackCorners[k], m.Corners[k]);
      EXPECT_EQ(a.BackCorners[k + 1], m.Corners[k + 1]);
      EXPECT_EQ(a.FrontCorners[k], m.Corners[k]);
      EXPECT_EQ(a.FrontCorners[k + 1], m.Corners[k + 2]);
      EXPECT_EQ(a.FrontCorners[k + 2], m.Corners[k + 1]);
    }
  }
  // Arrays of another mesh are left alone.
  SurfaceArrays other = full;
  other.CornerCount -= 3;
  UseCoarseMesh(s->LeafDetail, 1, other);
  EXPECT_EQ(other.CornerCount, full.CornerCount - 3);
}

}  // namespace

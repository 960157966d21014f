/*
 * Builds coarser versions of a grid-shaped leaf or petal mesh and picks one by its size on screen.
 * MakeSurfaceDetail gets the grid from FindShapeGrid and keeps an evenly spread subset of its
 * lines at each level. It splits each block between kept lines into two triangles, wound like its
 * cells and cut along its first cell's diagonal, and records how far the dropped points stray.
 * CoarseLevelFor turns those strays into pixels, and UseCoarseMesh swaps the chosen level's
 * corners into arrays that Fill has already built.
 */
#include "simulator/model/SurfaceDetail.h"

#include <algorithm>
#include <cmath>

#include "simulator/model/ShapeGrid.h"

namespace {

// How many of `lines` are kept when about one in every `step` is: the first,
// the last, and some between. KeptLine spreads them evenly, so the levels are
// not nested.
int KeptLines(int lines, int step) { return std::max(2, (lines - 2) / step + 2); }

// The i-th kept line of `kept` spread over `lines`, rounded.
int KeptLine(int lines, int kept, int i) {
  return (2 * i * (lines - 1) + (kept - 1)) / (2 * (kept - 1));
}

struct Block {
  int C0, R0, C1, R1;
};

// The one winding of the grid's cells in the block; 0 when they disagree.
int BlockWinding(const ShapeGrid& g, const Block& b) {
  const int first = g.Winding[b.R0 * (g.Columns - 1) + b.C0];
  for (int r = b.R0; r < b.R1; ++r)
    for (int c = b.C0; c < b.C1; ++c)
      if (g.Winding[r * (g.Columns - 1) + c] != first) return 0;
  return first;
}

void PutTriangle(const ShapeGrid& g, int winding, const int (&c)[3], const int (&r)[3],
                 CoarseMesh& m) {
  // The sign of this cross product in column-row space gives the turn of the three points; the
  // last two swap when it disagrees with the cells' winding.
  const int cross = (c[1] - c[0]) * (r[2] - r[0]) - (c[2] - c[0]) * (r[1] - r[0]);
  const int second = (cross > 0) == (winding > 0) ? 1 : 2;
  // Grid point (c, r) is shape point r * Columns + c + 1: numbered from 1, row by row.
  const auto point = [&](int j) { return static_cast<std::uint8_t>(r[j] * g.Columns + c[j] + 1); };
  m.Corners[m.CornerCount] = point(0);
  m.Corners[m.CornerCount + 1] = point(second);
  m.Corners[m.CornerCount + 2] = point(3 - second);
  m.CornerCount += 3;
}

// Where the block's triangles put grid point (c, r) of the block, from the
// corners' vertices.
FloatTriple OnCoarseTriangle(const ShapeDrawTables& t, const ShapeGrid& g, const Block& b,
                             bool firstToLast, int c, int r) {
  const auto at = [&](int cc, int rr) { return t.Vertices[rr * g.Columns + cc + 1]; };
  const FloatTriple p00 = at(b.C0, b.R0), p10 = at(b.C1, b.R0), p01 = at(b.C0, b.R1),
                    p11 = at(b.C1, b.R1);
  const double u = double(c - b.C0) / (b.C1 - b.C0), v = double(r - b.R0) / (b.R1 - b.R0);
  // p = o + u * du + v * dv over the triangle that holds (u, v).
  const auto mix = [](const FloatTriple& o, const FloatTriple& a, double wa, const FloatTriple& b2,
                      double wb) {
    return FloatTriple{static_cast<float>(o.X + wa * (a.X - o.X) + wb * (b2.X - o.X)),
                       static_cast<float>(o.Y + wa * (a.Y - o.Y) + wb * (b2.Y - o.Y)),
                       static_cast<float>(o.Z + wa * (a.Z - o.Z) + wb * (b2.Z - o.Z))};
  };
  if (firstToLast) {
    // Triangles (00, 10, 11) and (00, 11, 01).
    if (u >= v) return mix(p00, p10, u - v, p11, v);
    return mix(p00, p01, v - u, p11, u);
  }
  // Triangles (00, 10, 01) and (10, 11, 01).
  if (u + v <= 1) return mix(p00, p10, u, p01, v);
  // This triangle is measured from p11: u 1, v 0 gives p10 and u 0, v 1 gives p01, meeting the
  // first triangle along the diagonal.
  return mix(p11, p01, 1 - u, p10, 1 - v);
}

void NoteStray(const ShapeDrawTables& t, const ShapeGrid& g, const Block& b, bool firstToLast,
               CoarseMesh& m) {
  for (int r = b.R0; r <= b.R1; ++r)
    for (int c = b.C0; c <= b.C1; ++c) {
      const FloatTriple there = OnCoarseTriangle(t, g, b, firstToLast, c, r);
      const FloatTriple& point = t.Vertices[r * g.Columns + c + 1];
      m.StrayX = std::max(m.StrayX, std::abs(double(point.X) - there.X));
      m.StrayY = std::max(m.StrayY, std::abs(double(point.Y) - there.Y));
      m.StrayZ = std::max(m.StrayZ, std::abs(double(point.Z) - there.Z));
    }
}

bool MakeLevel(const ShapeDrawTables& t, const ShapeGrid& g, int keptColumns, int keptRows,
               CoarseMesh& m) {
  m.Columns = keptColumns;
  m.Rows = keptRows;
  for (int j = 0; j + 1 < keptRows; ++j)
    for (int i = 0; i + 1 < keptColumns; ++i) {
      const Block b{KeptLine(g.Columns, keptColumns, i), KeptLine(g.Rows, keptRows, j),
                    KeptLine(g.Columns, keptColumns, i + 1), KeptLine(g.Rows, keptRows, j + 1)};
      const int winding = BlockWinding(g, b);
      // One mixed block rejects the whole level; m may then hold part of it, which the caller
      // clears.
      if (winding == 0) return false;
      // The diagonal of the block's first cell, so that a mirrored grid stays mirrored.
      const bool firstToLast = g.FirstToLastDiagonal[b.R0 * (g.Columns - 1) + b.C0];
      NoteStray(t, g, b, firstToLast, m);
      if (firstToLast) {
        PutTriangle(g, winding, {b.C0, b.C1, b.C1}, {b.R0, b.R0, b.R1}, m);
        PutTriangle(g, winding, {b.C0, b.C1, b.C0}, {b.R0, b.R1, b.R1}, m);
      } else {
        PutTriangle(g, winding, {b.C0, b.C1, b.C0}, {b.R0, b.R0, b.R1}, m);
        PutTriangle(g, winding, {b.C1, b.C1, b.C0}, {b.R0, b.R1, b.R1}, m);
      }
    }
  return true;
}

}  // namespace

SurfaceDetail MakeSurfaceDetail(const ShapeDrawTables& t) {
  SurfaceDetail d;
  const std::optional<ShapeGrid> grid = FindShapeGrid(t);
  if (!grid) return d;
  // Two triangles of three corners per cell: the count Fill gives when every cell is drawn, which
  // UseCoarseMesh checks.
  d.FullCornerCount = 6 * (grid->Columns - 1) * (grid->Rows - 1);
  int columns = grid->Columns, rows = grid->Rows;
  for (int level = 1; level <= kCoarseMeshLevels; ++level) {
    const int step = 1 << level;
    const int keptColumns = KeptLines(grid->Columns, step), keptRows = KeptLines(grid->Rows, step);
    // A level that drops no lines ends the loop. Example: 9 columns and 9 rows keep 5, then 3,
    // then 2, and the fourth step, also 2, stops it.
    if (keptColumns == columns && keptRows == rows) break;
    CoarseMesh& m = d.Levels[d.LevelCount];
    if (!MakeLevel(t, *grid, keptColumns, keptRows, m)) {
      // No coarser level is tried after one fails, so the stored levels stay packed from index 0.
      m = {};
      break;
    }
    ++d.LevelCount;
    columns = keptColumns;
    rows = keptRows;
  }
  return d;
}

int CoarseLevelFor(const SurfaceDetail& d, const FloatTriple& unitsPerShapeUnit,
                   float pixelsPerUnit) {
  for (int level = d.LevelCount; level >= 1; --level) {
    const CoarseMesh& m = d.Levels[level - 1];
    const double x = m.StrayX * unitsPerShapeUnit.X, y = m.StrayY * unitsPerShapeUnit.Y,
                 z = m.StrayZ * unitsPerShapeUnit.Z;
    // Squares drop the signs. A NaN or infinite size, or a zero stray times an infinite scale,
    // makes this false and falls through to 0. Example: a stray of 0.01 along x, scale 10 and 2
    // pixels per unit give 0.2 pixels, within 0.25.
    if (std::sqrt(x * x + y * y + z * z) * pixelsPerUnit <= kMostStrayPixels) return level;
  }
  return 0;
}

void UseCoarseMesh(const SurfaceDetail& d, int level, SurfaceArrays& a) {
  // The count check turns a second call, or arrays with undrawn cells, into a no-op, since their
  // corners are no longer the full grid's.
  if (level < 1 || level > d.LevelCount || a.CornerCount != d.FullCornerCount) return;
  const CoarseMesh& m = d.Levels[level - 1];
  for (int k = 0; k < m.CornerCount; k += 3) {
    a.BackCorners[k] = m.Corners[k];
    a.BackCorners[k + 1] = m.Corners[k + 1];
    a.BackCorners[k + 2] = m.Corners[k + 2];
    a.FrontCorners[k] = m.Corners[k];
    // The front pass swaps the last two corners, as Fill does.
    a.FrontCorners[k + 1] = m.Corners[k + 2];
    a.FrontCorners[k + 2] = m.Corners[k + 1];
  }
  a.CornerCount = m.CornerCount;
}

/*
 * Recognises drawn triangles as a regular grid of points. CollectDrawn packs the drawn triangles
 * into a 0-based list and finds the highest point number. FindShapeGrid tries each column count
 * that divides that number and gives the right triangle count. FitsGrid checks every triangle
 * against that candidate grid while filling the ShapeGrid that is returned.
 */
#include "simulator/model/ShapeGrid.h"

#include <algorithm>
#include <bit>

namespace {

struct DrawnTriangles {
  std::array<ByteTriangle, MaxShapeTriangles> Triangles{};
  int Count = 0;
  int HighestPoint = 0;
};

DrawnTriangles CollectDrawn(const ShapeDrawTables& t) {
  DrawnTriangles out;
  const int count = TrianglesLookedAt(t);
  for (int k = 1; k <= count; ++k) {
    if (!TriangleDrawn(t, k)) continue;
    const ByteTriangle& tri = t.Triangles[k];
    out.Triangles[out.Count++] = tri;
    out.HighestPoint = std::max({out.HighestPoint, int(tri.A), int(tri.B), int(tri.C)});
  }
  return out;
}

// Corner bits of a cell: 1 its first point, 2 the next in its row, 4 the one
// below the first, 8 the last.
constexpr unsigned kRisingDiagonalLeftOut = 1 | 8;
constexpr unsigned kFallingDiagonalLeftOut = 2 | 4;

// A triangle fits when its corners span exactly one column and one row and are three distinct
// corners of that cell. Each cell must end up with two triangles that leave out different corners,
// and those two left-out corners must lie on one diagonal.
bool FitsGrid(const DrawnTriangles& d, int columns, int rows, ShapeGrid& g) {
  std::array<unsigned char, kMostGridCells> leftOut{};
  for (int k = 0; k < d.Count; ++k) {
    const ByteTriangle& tri = d.Triangles[k];
    const int points[3] = {tri.A - 1, tri.B - 1, tri.C - 1};
    int cs[3], rs[3];
    for (int j = 0; j < 3; ++j) {
      cs[j] = points[j] % columns;
      rs[j] = points[j] / columns;
    }
    const int c0 = std::min({cs[0], cs[1], cs[2]}), r0 = std::min({rs[0], rs[1], rs[2]});
    if (std::max({cs[0], cs[1], cs[2]}) != c0 + 1 || std::max({rs[0], rs[1], rs[2]}) != r0 + 1)
      return false;
    unsigned corners = 0;
    for (int j = 0; j < 3; ++j) corners |= 1u << ((cs[j] - c0) + 2 * (rs[j] - r0));
    if (std::popcount(corners) != 3) return false;
    const int cell = r0 * (columns - 1) + c0;
    const unsigned missing = ~corners & 15u;
    if (leftOut[cell] & missing) return false;
    // Three distinct corners of a cell are never collinear, so the cross product is never 0 and
    // its sign alone gives the turn.
    const int cross = (cs[1] - cs[0]) * (rs[2] - rs[0]) - (cs[2] - cs[0]) * (rs[1] - rs[0]);
    const signed char turn = cross > 0 ? 1 : -1;
    if (leftOut[cell] == 0)
      g.Winding[cell] = turn;
    else if (g.Winding[cell] != turn)
      g.Winding[cell] = 0;
    leftOut[cell] = static_cast<unsigned char>(leftOut[cell] | missing);
  }
  const int cells = (columns - 1) * (rows - 1);
  for (int cell = 0; cell < cells; ++cell) {
    if (leftOut[cell] != kRisingDiagonalLeftOut && leftOut[cell] != kFallingDiagonalLeftOut)
      return false;
    g.FirstToLastDiagonal[cell] = leftOut[cell] == kFallingDiagonalLeftOut;
  }
  g.Columns = columns;
  g.Rows = rows;
  return true;
}

}  // namespace

std::optional<ShapeGrid> FindShapeGrid(const ShapeDrawTables& t) {
  const DrawnTriangles d = CollectDrawn(t);
  const int points = d.HighestPoint;
  // Columns start at 2 and stop at points / 2 so that there are at least 2 rows. For example, 121
  // points try 11 columns and 11 rows, which need 2 * 10 * 10 = 200 triangles; the first count
  // that fits wins.
  for (int columns = 2; columns <= points / 2; ++columns) {
    if (points % columns != 0) continue;
    const int rows = points / columns;
    if (2 * (columns - 1) * (rows - 1) != d.Count) continue;
    ShapeGrid g;
    if (FitsGrid(d, columns, rows, g)) return g;
  }
  return std::nullopt;
}

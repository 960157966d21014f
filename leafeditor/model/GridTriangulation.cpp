/*
 * Cuts each grid cell into two triangles of point numbers counted from 1. For 3 columns, half = 1.
 * In the top row of cells, cell 1 (a = 1, b = 4) gives {1,2,4} and {4,2,5}, and cell 2 (a = 2, b =
 * 5) gives {2,6,5} and {2,3,6}. A grid with fewer than 2 columns or 2 rows gives no triangles.
 */
#include "leafeditor/model/GridTriangulation.h"

#include <utility>

std::vector<TriangleIndices> GridMeshTriangles(int columns, int rows) {
  std::vector<TriangleIndices> out;
  if (columns < 2 || rows < 2) return out;
  const int half = (columns - 1) / 2;
  for (int r = 1; r <= rows - 1; ++r) {
    for (int c = 1; c <= half; ++c) {
      const int a = (r - 1) * columns + c, b = r * columns + c;
      out.push_back({a, a + 1, b});
      out.push_back({b, a + 1, b + 1});
    }
    for (int c = half + 1; c <= columns - 1; ++c) {
      const int a = (r - 1) * columns + c, b = r * columns + c;
      out.push_back({a, b + 1, b});
      out.push_back({a, a + 1, b + 1});
    }
  }
  return out;
}

std::vector<TriangleIndices> LeafBlockTriangles(int columns, int rows) {
  std::vector<TriangleIndices> out = GridMeshTriangles(columns, rows);
  for (TriangleIndices& t : out) std::swap(t.B, t.C);
  return out;
}

#pragma once
// Whether a shape's drawn triangles cut a grid of points into cells, as every
// shape of the leaf editor does: points 1..C*R row by row, two triangles per
// cell, either diagonal, either winding.
#include <array>
#include <optional>

#include "simulator/model/SurfaceArrays.h"

inline constexpr int kMostGridCells = MaxShapeTriangles / 2;

struct ShapeGrid {
  int Columns = 0, Rows = 0;
  // Per cell, row by row, (Columns - 1) to a row: whether its diagonal runs
  // from its first corner to the opposite one (else between the other two),
  // and its turn in grid coordinates (column right, row down): 1 or -1, 0
  // when its two triangles are wound apart.
  std::array<bool, kMostGridCells> FirstToLastDiagonal{};
  std::array<signed char, kMostGridCells> Winding{};
};

// The grid the drawn triangles of `t` form; none when they form none.
std::optional<ShapeGrid> FindShapeGrid(const ShapeDrawTables& t);

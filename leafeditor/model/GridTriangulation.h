#pragma once
// The triangles of a grid of C columns and R rows, 2 (C - 1) (R - 1) of them,
// row pair by row pair from the top. Cells left of the middle column are cut
// from a + 1 to b, those right of it from a to b + 1 (a the cell's top-left
// point, b the one below it), so the diagonals mirror about the middle column.
#include <vector>

#include "common/leaf/LeafRecords.h"

// The triangles as the editor draws them.
std::vector<TriangleIndices> GridMeshTriangles(int columns, int rows);

// The same triangles as a leaf block lists them: each with its second and third
// point exchanged.
std::vector<TriangleIndices> LeafBlockTriangles(int columns, int rows);

#pragma once
// The tables that the preparation of a chosen leaf or flower shape fills and
// its drawing reads: per-point normals and texture coordinates.
#include <array>
#include <cstdint>

#include "common/leaf/LeafRecords.h"

// Three components summed in extended precision.
struct LongPoint3D {
  long double X = 0, Y = 0, Z = 0;
};

// The triangles that have used one point so far and the sums of their face
// normals on either side. Running sums in place of a list of face normals:
// the same average, and no limit on the triangles that share a point.
struct VertexNormalSum {
  std::int32_t Count = 0;
  LongPoint3D Front;
  LongPoint3D Back;
};

struct TexCoord {
  double U = 0, V = 0;
};

// Coarser meshes of a grid-shaped shape, made when the shape is chosen: each
// keeps the outline and about a half (a quarter, ...) of the grid's rows and
// columns, spread evenly, over the shape's own points, so that each kept point
// keeps its normals and texture coordinate.
inline constexpr int kCoarseMeshLevels = 4;  // about 1/2, 1/4, 1/8, 1/16 of the lines

struct CoarseMesh {
  int Columns = 0, Rows = 0;  // grid lines kept
  // How far, along x, y and z of the shape, a dropped point lies at most
  // from where the coarse triangles put it.
  double StrayX = 0, StrayY = 0, StrayZ = 0;
  // Three point numbers per triangle, wound as the cells it covers: a, b, c.
  std::array<std::uint8_t, 3 * Surface3D::TriangleCapacity> Corners{};
  int CornerCount = 0;
};

struct SurfaceDetail {
  // The full mesh's corners the levels were made for; none when the drawn
  // triangles form no grid.
  int FullCornerCount = 0;
  int LevelCount = 0;
  std::array<CoarseMesh, kCoarseMeshLevels> Levels{};
};

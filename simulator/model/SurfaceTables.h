#pragma once
// The tables that the preparation of a chosen leaf or flower shape fills and
// its drawing reads: per-point normals and texture coordinates.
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

#pragma once
// The leaf records that carry shapes between the two programs. Points and
// triangles are numbered from 1, as in the file; slot 0 of each table is unused.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct Point3D {
  double X = 0, Y = 0, Z = 0;
};

struct TriangleIndices {
  std::int32_t A = 0, B = 0, C = 0;  // point numbers, from 1
};

template <int MaxTriangles>
struct LeafRecord {
  static constexpr int MaxPoints = 121;
  static constexpr int TriangleCapacity = MaxTriangles;
  std::string Name;
  std::int32_t Source = 0;
  std::int32_t PointCount = 0;
  std::int32_t TriangleCount = 0;
  std::array<Point3D, MaxPoints + 1> Points{};
  std::array<TriangleIndices, MaxTriangles + 1> Triangles{};
};

// The editor's record.
using Leaf3D = LeafRecord<200>;
// The simulator's record: room for 200 triangles as well, so that it holds the
// editor's own 11 x 11 leaves.
using Surface3D = LeafRecord<200>;

constexpr int LeafTableCapacity = 1000;
// What the editor's name box takes, and what a record keeps of a longer name.
constexpr std::size_t MaxLeafNameLength = 255;

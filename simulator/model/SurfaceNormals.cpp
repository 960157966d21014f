/*
 * Works out per-point front and back normals of the chosen leaf or flower shape and marks which
 * triangles get drawn. ComputeNormals checks each triangle against the chosen record and sums its
 * face normal for both windings into every corner's running totals. It then averages each point's
 * totals to unit length. The leaf and flower entry points next build the coarser meshes from the
 * fresh tables. Each run clears the sums and Drawn flags first.
 */
#include "simulator/model/SurfaceNormals.h"

#include <cmath>

#include "common/leaf/TriangleRange.h"
#include "simulator/model/ChosenShape.h"
#include "simulator/model/SurfaceDetail.h"

namespace {

using PointTable = std::array<Point3D, MaxShapePoints + 1>;

// One shape's working copy and the tables that its preparation fills.
struct ShapeNormalTables {
  const Surface3D& record;
  const std::array<FloatTriple, MaxShapePoints + 1>& vertices;
  const std::array<ByteTriangle, MaxShapeTriangles + 1>& triangles;
  std::array<VertexNormalSum, MaxShapePoints + 1>& sums;
  PointTable& front;
  PointTable& back;
  std::array<bool, MaxShapeTriangles + 1>& drawn;
};

Point3D Widened(const FloatTriple& v) { return {v.X, v.Y, v.Z}; }

void Add(LongPoint3D& sum, const Point3D& n) {
  sum.X += n.X;
  sum.Y += n.Y;
  sum.Z += n.Z;
}

// The mean of `count` summed normals, made unit length; (0, 0, 0) for none.
Point3D AverageNormal(const LongPoint3D& sum, int count) {
  if (count == 0) return {};
  // Dividing by the count keeps the direction but scales the values before rounding. Example:
  // normals (0, 0, 1) and (1, 0, 0) average to (0.5, 0, 0.5), which becomes about (0.707, 0,
  // 0.707).
  const long double x = sum.X / count, y = sum.Y / count, z = sum.Z / count;
  long double length = std::sqrt(x * x + y * y + z * z);
  // Normals that cancel give a zero length; using 1 then returns (0, 0, 0) instead of dividing by
  // zero.
  if (length == 0) length = 1;
  return {static_cast<double>(x / length), static_cast<double>(y / length),
          static_cast<double>(z / length)};
}

// Both the record's full point numbers and the working copy's bytes must name
// points of the shape.
bool InShape(const TriangleIndices& full, const ByteTriangle& copy, int pointCount) {
  return TriangleWithinPoints(full, pointCount) &&
         TriangleWithinPoints({copy.A, copy.B, copy.C}, pointCount);
}

void ComputeNormals(const ShapeNormalTables& t) {
  const int n = UsablePointCount(t.record);
  const int m = UsableTriangleCount(t.record.TriangleCount);
  t.sums.fill({});
  t.drawn.fill(false);
  for (int k = 1; k <= m; ++k) {
    const ByteTriangle& tri = t.triangles[k];
    // A triangle left out here keeps Drawn false and adds nothing to any point's sums.
    if (!InShape(t.record.Triangles[k], tri, n)) continue;
    t.drawn[k] = true;
    const Point3D a = Widened(t.vertices[tri.A]);
    const Point3D b = Widened(t.vertices[tri.B]);
    const Point3D c = Widened(t.vertices[tri.C]);
    VertexNormalSum& sa = t.sums[tri.A];
    VertexNormalSum& sb = t.sums[tri.B];
    VertexNormalSum& sc = t.sums[tri.C];
    ++sa.Count;
    ++sb.Count;
    ++sc.Count;
    // Each corner works the normal out from itself, as the rounding then falls.
    Add(sa.Front, TriangleNormal(a, c, b));
    Add(sb.Front, TriangleNormal(c, b, a));
    Add(sc.Front, TriangleNormal(b, a, c));
    Add(sa.Back, TriangleNormal(a, b, c));
    Add(sb.Back, TriangleNormal(b, c, a));
    Add(sc.Back, TriangleNormal(c, a, b));
  }
  // Every slot up to MaxShapePoints is overwritten, so points beyond the record's count, with a
  // count of 0, get (0, 0, 0).
  for (int p = 1; p <= MaxShapePoints; ++p) {
    t.front[p] = AverageNormal(t.sums[p].Front, t.sums[p].Count);
    t.back[p] = AverageNormal(t.sums[p].Back, t.sums[p].Count);
  }
}

}  // namespace

Point3D TriangleNormal(const Point3D& p1, const Point3D& p2, const Point3D& p3) {
  const long double d1x = static_cast<long double>(p1.X) - p2.X;
  const long double d1y = static_cast<long double>(p1.Y) - p2.Y;
  const long double d1z = static_cast<long double>(p1.Z) - p2.Z;
  const long double d2x = static_cast<long double>(p2.X) - p3.X;
  const long double d2y = static_cast<long double>(p2.Y) - p3.Y;
  const long double d2z = static_cast<long double>(p2.Z) - p3.Z;
  const long double nx = d1y * d2z - d1z * d2y;
  const long double ny = d1z * d2x - d1x * d2z;
  // Example: (0, 0, 0), (1, 0, 0), (0, 1, 0) give d1 (-1, 0, 0), d2 (1, -1, 0) and the normal (0,
  // 0, 1).
  const long double nz = d1x * d2y - d1y * d2x;
  long double length = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (length == 0) length = 1;
  return {static_cast<double>(nx / length), static_cast<double>(ny / length),
          static_cast<double>(nz / length)};
}

void ComputeLeafNormals(SimulationState& s) {
  ComputeNormals({ChosenRecord(s.LeafSurfaces, s.LeafSurfaceIndex), s.LeafVertices,
                  s.LeafTriangles, s.LeafNormalSums, s.LeafFrontNormals, s.LeafBackNormals,
                  s.LeafTriangleDrawn});
  // Built after ComputeNormals, so the tables it is handed carry this run's Drawn flags.
  s.LeafDetail = MakeSurfaceDetail(LeafDrawTables(s));
}

void ComputeFlowerNormals(SimulationState& s) {
  ComputeNormals({ChosenRecord(s.FlowerSurfaces, s.FlowerSurfaceIndex), s.FlowerVertices,
                  s.FlowerTriangles, s.FlowerNormalSums, s.FlowerFrontNormals,
                  s.FlowerBackNormals, s.FlowerTriangleDrawn});
  s.FlowerDetail = MakeSurfaceDetail(FlowerDrawTables(s));
}

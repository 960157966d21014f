#pragma once
// Leaf and flower shapes stored into a state as a choice on the Component
// page stores them: the record, the chosen index and the working copy.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "simulator/model/SimulationState.h"

inline Surface3D MakeShape(const std::vector<Point3D>& points,
                           const std::vector<TriangleIndices>& triangles,
                           const std::string& name = "shape") {
  Surface3D r;
  r.Name = name;
  r.PointCount = static_cast<std::int32_t>(points.size());
  r.TriangleCount = static_cast<std::int32_t>(triangles.size());
  for (std::size_t k = 0; k < points.size() && k < Surface3D::MaxPoints; ++k)
    r.Points[k + 1] = points[k];
  for (std::size_t k = 0; k < triangles.size() && k < Surface3D::TriangleCapacity; ++k)
    r.Triangles[k + 1] = triangles[k];
  return r;
}

// A grid of columns x rows points over x from -halfWidth to halfWidth and y
// from 0 down to -length, narrowing towards both ends like a leaf blade and
// bowed in z, two triangles per cell, each counter-clockwise seen from +z.
inline Surface3D GridShape(int columns, int rows, double halfWidth, double length, double bow,
                           const std::string& name = "grid") {
  std::vector<Point3D> points;
  std::vector<TriangleIndices> triangles;
  for (int r = 0; r < rows; ++r) {
    const double along = rows > 1 ? double(r) / (rows - 1) : 0;
    const double width = halfWidth * (0.15 + 0.85 * std::sin(3.14159265358979 * along));
    for (int c = 0; c < columns; ++c) {
      const double across = columns > 1 ? 2.0 * c / (columns - 1) - 1 : 0;
      points.push_back({across * width, -length * along, bow * (1 - across * across)});
    }
  }
  const auto at = [columns](int c, int r) { return r * columns + c + 1; };
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c) {
      // y falls with r: (c, r+1) lies below (c, r).
      triangles.push_back({at(c, r), at(c, r + 1), at(c + 1, r + 1)});
      triangles.push_back({at(c, r), at(c + 1, r + 1), at(c + 1, r)});
    }
  return MakeShape(points, triangles, name);
}

// The working copy of a record: points as 32-bit floats, the lowest 8 bits of
// each point number, the record's triangle count, divisor 1000 / size.
template <class Vertices, class Triangles>
void CopyShape(const Surface3D& r, Vertices& vertices, Triangles& triangles, std::int32_t& count,
               float& divisor, int size) {
  for (int k = 1; k <= r.PointCount && k <= MaxShapePoints; ++k)
    vertices[k] = {static_cast<float>(r.Points[k].X), static_cast<float>(r.Points[k].Y),
                   static_cast<float>(r.Points[k].Z)};
  for (int t = 1; t <= r.TriangleCount && t <= MaxShapeTriangles; ++t)
    triangles[t] = {static_cast<std::uint8_t>(r.Triangles[t].A & 0xFF),
                    static_cast<std::uint8_t>(r.Triangles[t].B & 0xFF),
                    static_cast<std::uint8_t>(r.Triangles[t].C & 0xFF)};
  count = r.TriangleCount;
  divisor = static_cast<float>(1000.0 / size);
}

// Record `index` of both tables and the leaf's working copy; no preparation.
inline void StoreChosenLeaf(SimulationState& s, const Surface3D& r, int index = 1,
                            int size = 15) {
  s.LeafSurfaces[index] = s.FlowerSurfaces[index] = r;
  s.LeafSurfaceIndex = s.FlowerSurfaceIndex = index;
  CopyShape(r, s.LeafVertices, s.LeafTriangles, s.LeafTriangleCount, s.LeafSizeDivisor, size);
}

inline void StoreChosenFlower(SimulationState& s, const Surface3D& r, int index = 1,
                              int size = 15) {
  s.LeafSurfaces[index] = s.FlowerSurfaces[index] = r;
  s.LeafSurfaceIndex = s.FlowerSurfaceIndex = index;
  CopyShape(r, s.FlowerVertices, s.FlowerTriangles, s.FlowerTriangleCount, s.FlowerSizeDivisor,
            size);
}

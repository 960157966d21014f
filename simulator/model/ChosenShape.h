#pragma once
// The record of a chosen shape and the part of it that may be used.
#include <algorithm>

#include "simulator/model/SimulationState.h"

// The record at `index`, or an empty record when the index lies outside the
// table.
const Surface3D& ChosenRecord(const std::array<Surface3D, LeafTableCapacity + 1>& table,
                              int index);

// PointCount and TriangleCount brought into what the working copies hold.
inline int UsablePointCount(const Surface3D& r) {
  return std::clamp(r.PointCount, 0, MaxShapePoints);
}
inline int UsableTriangleCount(int count) { return std::clamp(count, 0, MaxShapeTriangles); }

#pragma once
// Triangles are kept as read, whatever point numbers they name; whoever draws
// or measures a shape skips those that name a point outside it.
#include "common/leaf/LeafRecords.h"

inline bool TriangleWithinPoints(const TriangleIndices& t, int pointCount) {
  const auto inside = [pointCount](int n) { return n >= 1 && n <= pointCount; };
  return inside(t.A) && inside(t.B) && inside(t.C);
}

/*
 * Maps each point of the chosen leaf record into the unit square by its place in the record's x-y
 * bounding box, clearing LeafTexCoords first so unused slots stay (0, 0).
 */
#include "simulator/model/SurfaceTexCoords.h"

#include <cmath>

#include "simulator/model/ChosenShape.h"

namespace {

// |value - low| / span, 0 where the span is 0.
double Fraction(double value, double low, double span) {
  return span == 0 ? 0 : std::fabs(value - low) / span;
}

}  // namespace

void ComputeLeafTexCoords(SimulationState& s) {
  const Surface3D& record = ChosenRecord(s.LeafSurfaces, s.LeafSurfaceIndex);
  const int n = UsablePointCount(record);
  s.LeafTexCoords.fill({});
  if (n == 0) return;
  double minX = record.Points[1].X, maxX = minX;
  double minY = record.Points[1].Y, maxY = minY;
  for (int k = 2; k <= n; ++k) {
    const Point3D& p = record.Points[k];
    if (p.X < minX)
      minX = p.X;
    else if (p.X > maxX)
      maxX = p.X;
    if (p.Y < minY)
      minY = p.Y;
    else if (p.Y > maxY)
      maxY = p.Y;
  }
  const double width = std::fabs(maxX - minX), height = std::fabs(maxY - minY);
  for (int k = 1; k <= n; ++k) {
    const Point3D& p = record.Points[k];
    // Example: x from 2 to 6 and y from 0 to 4 put point (3, 1) at u 0.25, v 0.75.
    s.LeafTexCoords[k] = {Fraction(p.X, minX, width), 1 - Fraction(p.Y, minY, height)};
  }
}

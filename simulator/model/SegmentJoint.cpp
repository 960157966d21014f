#include "simulator/model/SegmentJoint.h"

#include <cmath>

namespace {

// The radii of the balls inside the tessellated cylinder (cos(pi / 32) =
// 0.9952 of its radius) and sphere (cos(pi / 32) cos(pi / 16) = 0.976),
// rounded down.
constexpr double kInsideCylinder = 0.99;
constexpr double kInsideSphere = 0.97;

}  // namespace

bool ChildBaseHidden(const ParentJoint& parent, double childRadius) {
  const double r = childRadius;
  if (!(parent.Radius > 0) || !(r >= 0)) return false;
  const double sphere = kInsideSphere * parent.Radius;
  if (parent.Turned) {
    // The base lies |Offset - Shift| from the top, in any direction.
    return std::abs(parent.Offset - parent.Shift) + r <= sphere;
  }
  // On the axis, Shift below the top.
  const double s = parent.Shift;
  if (std::abs(s) + r <= sphere) return true;
  if (!(s >= 0) || r > kInsideCylinder * parent.Radius || s + r > parent.Length) return false;
  // Whatever rises above the top lies within sqrt(r^2 - s^2) of its centre.
  return r <= s || r * r - s * s <= sphere * sphere;
}

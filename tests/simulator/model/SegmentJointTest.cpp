/*
 * Table-driven test of ChildBaseHidden, which decides whether a child segment's base is hidden
 * inside its parent's cylinder and top sphere. Each row pairs a parent joint and a child radius
 * with the expected answer, covering a thinner child, a child too thick or rising out of the
 * sphere, a parent too short or absent, rows after a leaf or flower, a zero child, and NaN radii.
 */
#include "simulator/model/SegmentJoint.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A parent segment of radius 1 and length 4; its children start 0.5 below its top.
ParentJoint Parent(double shift = 0.5) { return {1, 4, shift, false, 0}; }

TEST(ChildBaseHidden, OnlyABaseWhollyInsideTheParentsCylinderAndSphere) {
  // A NaN radius on either side is expected to report not hidden.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    ParentJoint parent;
    double childRadius;
    bool hidden;
  };
  const Case cases[] = {
      {"thinner child, base below the top", Parent(), 0.9, true},
      {"thin child near the top", Parent(0.05), 0.5, true},
      {"as thick as the parent: out through the cylinder's facets", Parent(), 1.0, false},
      {"rising above the top, within the sphere", Parent(0.2), 0.95, true},
      {"rising above the top, out of the sphere's facets", Parent(0), 0.98, false},
      {"starting above the top, within the sphere", Parent(-0.3), 0.6, true},
      {"starting above the top, out of the sphere", Parent(-0.3), 0.7, false},
      {"reaching below the parent's cylinder", {1, 1, 0.5, false, 0}, 0.6, false},
      {"parent without a segment", {0, 0, 0, false, 0}, 0.1, false},
      {"after a leaf, offset by its leaf", {1, 4, 0.5, true, 0.95}, 0.5, true},
      {"after a leaf, too far from the top", {1, 4, 0.5, true, 0.95}, 0.6, false},
      {"after a flower, turned off the axis", {1, 4, 0.5, true, 0}, 0.6, false},
      {"child of no size", Parent(), 0, true},
      {"child radius not a number", Parent(), nan, false},
      {"parent radius not a number", {nan, 4, 0.5, false, 0}, 0.1, false},
  };
  // Streaming the row name makes a failing row identify itself.
  for (const Case& c : cases) EXPECT_EQ(ChildBaseHidden(c.parent, c.childRadius), c.hidden) << c.name;
}

}  // namespace

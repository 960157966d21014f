/*
 * Tests the leaf texture coordinates, which stretch one copy of the texture over the shape's
 * bounding box in x and y. Across x, u runs from 0 to 1; down y, v runs from 1 at the lowest point
 * to 0 at the highest. A box with no width gives u 0, and one with no height gives v 1.
 */
#include "simulator/model/SurfaceTexCoords.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/ShapeFixtures.h"

namespace {

struct Expected {
  int point;
  double u, v;
};

void ExpectCoords(const SimulationState& s, const std::vector<Expected>& expected,
                  const char* name) {
  for (const Expected& e : expected) {
    EXPECT_DOUBLE_EQ(s.LeafTexCoords[e.point].U, e.u) << name << ", point " << e.point;
    EXPECT_DOUBLE_EQ(s.LeafTexCoords[e.point].V, e.v) << name << ", point " << e.point;
  }
}

TEST(ComputeLeafTexCoords, TheTextureSpansTheBoundingBoxOnce) {
  struct Case {
    const char* name;
    std::vector<Point3D> points;
    std::vector<Expected> expected;
  };
  // First case, point 3 at (0, 5): u = (0 + 2) / 4 = 0.5 and v = 1 - 5 / 10 = 0.5; z plays no
  // part.
  const Case cases[] = {
      {"x from -2 to 2, y from 0 to 10",
       {{-2, 0, 0}, {2, 10, 3}, {0, 5, -7}},
       {{1, 0, 1}, {2, 1, 0}, {3, 0.5, 0.5}}},
      {"highest point first",
       {{2, 10, 0}, {-2, 0, 0}, {1, 2.5, 0}},
       {{1, 1, 0}, {2, 0, 1}, {3, 0.75, 0.75}}},
      {"no width: u = 0", {{3, 0, 0}, {3, 4, 0}, {3, 1, 0}}, {{1, 0, 1}, {2, 0, 0}, {3, 0, 0.75}}},
      {"no height: v = 1", {{0, 7, 0}, {4, 7, 0}, {1, 7, 9}}, {{1, 0, 1}, {2, 1, 1}, {3, 0.25, 1}}},
      {"one point", {{5, 5, 5}}, {{1, 0, 1}, {2, 0, 0}}},
  };
  for (const Case& c : cases) {
    auto s = MakeSimulationState();
    StoreChosenLeaf(*s, MakeShape(c.points, {{1, 2, 3}}));
    ComputeLeafTexCoords(*s);
    ExpectCoords(*s, c.expected, c.name);
  }
}

// The record's own 64-bit points count, not the 32-bit working copy.
TEST(ComputeLeafTexCoords, ReadsTheChosenRecord) {
  auto s = MakeSimulationState();
  // Point 3 of record 7 is moved to (0.1, 0.1) in a box from 0 to 3, giving u 0.1 / 3 and v 1 -
  // 0.1 / 3; the changed working copy is ignored.
  StoreChosenLeaf(*s, MakeShape({{0, 0, 0}, {3, 3, 0}, {1, 1, 0}}, {{1, 2, 3}}), 7);
  s->LeafVertices[3] = {3, 0, 0};
  s->LeafSurfaces[7].Points[3] = {0.1, 0.1, 0};
  ComputeLeafTexCoords(*s);
  ExpectCoords(*s, {{3, 0.1 / 3, 1 - 0.1 / 3}}, "record 7");

  // With no record at the index, every coordinate, including those set by the last call, comes
  // back 0.
  s->LeafSurfaceIndex = LeafTableCapacity + 5;
  ComputeLeafTexCoords(*s);
  ExpectCoords(*s, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, "no record");
}

}  // namespace

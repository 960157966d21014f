/*
 * Tests the per-point normals prepared for a chosen leaf or flower. The unit normal of each drawn
 * triangle's winding is summed into every point it names, together with a count. The back normal
 * is the unit sum and the front normal is its opposite. A triangle is flagged drawn only if all
 * its full point numbers lie in the shape. Each fixture case stores a shape and then calls
 * ComputeLeafNormals. Further cases bound out-of-range counts and record indexes, and check that a
 * new choice clears everything left from the last one.
 */
#include "simulator/model/SurfaceNormals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/ShapeFixtures.h"

namespace {

// Used to place the cone's base points evenly around the circle.
constexpr double kPi = 3.14159265358979323846;

// Compares each component within a tolerance of 1e-12 unless another is given.
void ExpectNear(const Point3D& actual, const Point3D& expected, const char* what,
                double tolerance = 1e-12) {
  EXPECT_NEAR(actual.X, expected.X, tolerance) << what;
  EXPECT_NEAR(actual.Y, expected.Y, tolerance) << what;
  EXPECT_NEAR(actual.Z, expected.Z, tolerance) << what;
}

Point3D Minus(const Point3D& a, const Point3D& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }

// (b - a) x (c - a), made unit length: the normal of the winding a -> b -> c.
Point3D WindingNormal(const Point3D& a, const Point3D& b, const Point3D& c) {
  const Point3D u = Minus(b, a), v = Minus(c, a);
  const Point3D n{u.Y * v.Z - u.Z * v.Y, u.Z * v.X - u.X * v.Z, u.X * v.Y - u.Y * v.X};
  const double l = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
  return {n.X / l, n.Y / l, n.Z / l};
}

// The expected point normal is the unit length of a plain sum of unit face normals, so faces count
// equally whatever their area.
Point3D Unit(const Point3D& n) {
  const double l = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
  return {n.X / l, n.Y / l, n.Z / l};
}

class SurfaceNormalsTest : public ::testing::Test {
 protected:
  std::unique_ptr<SimulationState> s_ = MakeSimulationState();

  void ChooseLeaf(const Surface3D& shape) {
    StoreChosenLeaf(*s_, shape);
    ComputeLeafNormals(*s_);
  }
};

// "long sides": (0, 0, 3) x (0, 5, 0) = (-15, 0, 0), made unit (-1, 0, 0); triangles with no area
// must give the zero vector.
TEST(TriangleNormal, IsTheUnitRightHandedNormalOfTheWinding) {
  struct Case {
    const char* name;
    Point3D p1, p2, p3, normal;
  };
  const Case cases[] = {
      {"counter-clockwise from +z", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"clockwise from +z", {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {"long sides, made unit", {0, 0, 0}, {0, 0, 3}, {0, 5, 0}, {-1, 0, 0}},
      {"tilted", {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, -std::sqrt(0.5), std::sqrt(0.5)}},
      {"no area", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0}},
      {"one point thrice", {4, 5, 6}, {4, 5, 6}, {4, 5, 6}, {0, 0, 0}},
  };
  for (const Case& c : cases) ExpectNear(TriangleNormal(c.p1, c.p2, c.p3), c.normal, c.name);
}

// Counter-clockwise seen from +z: the front side faces -z, the back side +z.
TEST_F(SurfaceNormalsTest, AFlatCounterClockwiseShapeFacesMinusZInFront) {
  const Surface3D square =
      MakeShape({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{1, 2, 3}, {1, 3, 4}});
  ChooseLeaf(square);
  for (int p = 1; p <= 4; ++p) {
    ExpectNear(s_->LeafFrontNormals[p], {0, 0, -1}, "front");
    ExpectNear(s_->LeafBackNormals[p], {0, 0, 1}, "back");
  }
  // Point 1 lies on both triangles and point 2 only on the first.
  EXPECT_EQ(s_->LeafNormalSums[1].Count, 2);
  EXPECT_EQ(s_->LeafNormalSums[2].Count, 1);
  EXPECT_TRUE(s_->LeafTriangleDrawn[1] && s_->LeafTriangleDrawn[2]);
  // Slot 3 lies past the triangle count and stays unflagged.
  EXPECT_FALSE(s_->LeafTriangleDrawn[3]);

  // The flower's routine works on the flower's own tables only.
  auto s = MakeSimulationState();
  StoreChosenFlower(*s, square);
  ComputeFlowerNormals(*s);
  ExpectNear(s->FlowerFrontNormals[3], {0, 0, -1}, "flower front");
  ExpectNear(s->FlowerBackNormals[3], {0, 0, 1}, "flower back");
  EXPECT_EQ(s->FlowerNormalSums[1].Count, 2);
  EXPECT_TRUE(s->FlowerTriangleDrawn[2]);
  // Preparing the flower leaves the leaf tables at zero.
  ExpectNear(s->LeafFrontNormals[3], {0, 0, 0}, "leaf untouched");
  EXPECT_FALSE(s->LeafTriangleDrawn[1]);
}

// A lopsided pyramid: the apex is shared by three faces of different slopes.
TEST_F(SurfaceNormalsTest, ASharedPointAveragesTheNormalsOfItsTriangles) {
  const std::vector<Point3D> p = {{0, 0, 1}, {2, 0, 0}, {0, 1, 0}, {-1, -3, 0}};
  ChooseLeaf(MakeShape(p, {{1, 2, 3}, {1, 3, 4}, {1, 4, 2}}));
  EXPECT_EQ(s_->LeafNormalSums[1].Count, 3);
  // The face normals are taken with the same windings as the shape's three triangles, so the sums
  // match their sign.
  const Point3D f1 = WindingNormal(p[0], p[1], p[2]);
  const Point3D f2 = WindingNormal(p[0], p[2], p[3]);
  const Point3D f3 = WindingNormal(p[0], p[3], p[1]);
  const Point3D sum{f1.X + f2.X + f3.X, f1.Y + f2.Y + f3.Y, f1.Z + f2.Z + f3.Z};
  ExpectNear(s_->LeafBackNormals[1], Unit(sum), "back: along the sum");
  ExpectNear(s_->LeafFrontNormals[1], Unit({-sum.X, -sum.Y, -sum.Z}), "front: the opposite");
  // Point 2 lies on the first and the third face only.
  EXPECT_EQ(s_->LeafNormalSums[2].Count, 2);
  ExpectNear(s_->LeafBackNormals[2], Unit({f1.X + f3.X, f1.Y + f3.Y, f1.Z + f3.Z}), "point 2");
}

// A cone of 24 faces: a list of 20 face normals per point would tilt the tip.
TEST_F(SurfaceNormalsTest, APointOfMoreThanTwentyTrianglesAveragesThemAll) {
  // Twenty-four faces exceed twenty, so every face must be counted at the tip.
  constexpr int kFaces = 24;
  std::vector<Point3D> points = {{0, 0, 1}};
  std::vector<TriangleIndices> triangles;
  for (int k = 0; k < kFaces; ++k) {
    const double a = 2 * kPi * k / kFaces;
    points.push_back({std::cos(a), std::sin(a), 0});
    // The modulo closes the last face back onto point 2.
    triangles.push_back({1, 2 + k, 2 + (k + 1) % kFaces});
  }
  ChooseLeaf(MakeShape(points, triangles));
  EXPECT_EQ(s_->LeafNormalSums[1].Count, kFaces);
  // The slopes of opposite faces cancel sideways, leaving only +z at the tip.
  ExpectNear(s_->LeafBackNormals[1], {0, 0, 1}, "tip, back");
  ExpectNear(s_->LeafFrontNormals[1], {0, 0, -1}, "tip, front");
}

TEST_F(SurfaceNormalsTest, APointOfNoTriangleHasNoNormal) {
  // Point 3 is named by no triangle, so its count is 0 and both normals stay zero.
  ChooseLeaf(MakeShape({{0, 0, 0}, {1, 0, 0}, {5, 5, 5}, {0, 1, 0}}, {{1, 2, 4}}));
  EXPECT_EQ(s_->LeafNormalSums[3].Count, 0);
  ExpectNear(s_->LeafFrontNormals[3], {0, 0, 0}, "front");
  ExpectNear(s_->LeafBackNormals[3], {0, 0, 0}, "back");
  // The triangle (0,0,0), (1,0,0), (0,1,0) turns counter-clockwise from +z, so its back normal is
  // +z.
  ExpectNear(s_->LeafBackNormals[4], {0, 0, 1}, "a used point");
}

// A triangle is kept only when its full point numbers lie in 1..PointCount,
// whatever its 8-bit working copy names: 257 is copied as 1, but the triangle
// (257, 2, 3) is left out although (1, 2, 3) would be a sound triangle.
TEST_F(SurfaceNormalsTest, TrianglesNamingPointsOutsideTheShapeAreLeftOut) {
  struct Case {
    const char* name;
    TriangleIndices triangle;
    bool drawn;
  };
  const Case cases[] = {
      {"inside", {1, 2, 3}, true},          {"last point", {1, 2, 4}, true},
      {"257, copied as 1", {257, 2, 3}, false}, {"past the count", {1, 2, 5}, false},
      {"point 0", {0, 2, 3}, false},         {"negative", {1, -1, 3}, false},
      {"256, copied as 0", {1, 2, 256}, false},
  };
  const std::vector<Point3D> points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  for (const Case& c : cases) {
    // The tested triangle after a sound one, so that its slot is 2.
    ChooseLeaf(MakeShape(points, {{2, 4, 3}, c.triangle}));
    EXPECT_EQ(s_->LeafTriangleDrawn[2], c.drawn) << c.name;
    EXPECT_TRUE(s_->LeafTriangleDrawn[1]) << c.name;
    EXPECT_EQ(s_->LeafNormalSums[1].Count, c.drawn ? 1 : 0) << c.name;
    EXPECT_EQ(s_->LeafNormalSums[2].Count, c.drawn ? 2 : 1) << c.name;
  }
  EXPECT_EQ(s_->LeafTriangles[2].A, 1) << "the working copy keeps the lowest 8 bits";
}

TEST_F(SurfaceNormalsTest, CountsAndIndexesBeyondTheTablesAreBounded) {
  Surface3D square =
      MakeShape({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{1, 2, 3}, {1, 3, 4}});
  struct Case {
    const char* name;
    int index, pointCount, triangleCount;
    bool drawn;
  };
  // More points than the record holds still leave both triangles drawn; negative counts, or an
  // index of 0, a negative index or one past LeafTableCapacity, draw nothing.
  const Case cases[] = {
      {"as read", 1, 4, 2, true},
      {"too many points", 1, 500, 2, true},
      {"too many triangles", 1, 4, 100000, true},
      {"negative counts", 1, -4, -2, false},
      {"index 0", 0, 4, 2, false},
      {"index past the table", LeafTableCapacity + 1, 4, 2, false},
      {"negative index", -3, 4, 2, false},
  };
  for (const Case& c : cases) {
    auto s = MakeSimulationState();
    StoreChosenLeaf(*s, square);
    // The counts are changed in the stored record after storing, so ComputeLeafNormals reads them
    // through LeafSurfaceIndex.
    s->LeafSurfaces[1].PointCount = c.pointCount;
    s->LeafSurfaces[1].TriangleCount = c.triangleCount;
    s->LeafSurfaceIndex = c.index;
    ComputeLeafNormals(*s);
    EXPECT_EQ(s->LeafTriangleDrawn[2], c.drawn) << c.name;
    EXPECT_FALSE(s->LeafTriangleDrawn[3]) << c.name;
    EXPECT_EQ(s->LeafNormalSums[1].Count, c.drawn ? 2 : 0) << c.name;
  }
}

TEST_F(SurfaceNormalsTest, ANewChoiceReplacesEverythingOfTheLastOne) {
  ChooseLeaf(GridShape(11, 11, 30, 200, 5));
  EXPECT_TRUE(s_->LeafTriangleDrawn[200]);
  // Point 61 is an inner point of the grid, shared by six triangles.
  EXPECT_EQ(s_->LeafNormalSums[61].Count, 6);
  // The one-triangle shape must clear the flags, counts and normals left by the 200-triangle grid.
  ChooseLeaf(MakeShape({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}}));
  EXPECT_FALSE(s_->LeafTriangleDrawn[2]);
  EXPECT_FALSE(s_->LeafTriangleDrawn[200]);
  EXPECT_EQ(s_->LeafNormalSums[61].Count, 0);
  ExpectNear(s_->LeafFrontNormals[61], {0, 0, 0}, "a point of the old shape only");
  ExpectNear(s_->LeafFrontNormals[1], {0, 0, -1}, "the new shape");
}

}  // namespace

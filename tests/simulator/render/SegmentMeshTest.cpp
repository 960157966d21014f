#include "simulator/render/SegmentMesh.h"
#include "simulator/render/ScreenSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace {

struct Vec {
  double x, y, z;
};
Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec Position(const UnitMesh& m, int v) {
  return {m.Positions[v * 3], m.Positions[v * 3 + 1], m.Positions[v * 3 + 2]};
}
Vec Normal(const UnitMesh& m, int v) {
  return {m.Normals[v * 3], m.Normals[v * 3 + 1], m.Normals[v * 3 + 2]};
}

struct Shape {
  std::string name;
  const UnitMesh& mesh;
  std::size_t vertices, triangles;
  // The outward normal of the ideal surface at a point of it.
  Vec (*surfaceNormal)(Vec);
  std::size_t rimEdges;  // of the open ends, whose edges belong to one triangle only
};

Vec SphereNormal(Vec p) { return p; }
Vec CylinderNormal(Vec p) { return {p.x, p.y, 0}; }

// The full shapes, then every coarser level.
std::vector<Shape> AllShapes() {
  std::vector<Shape> shapes = {
      {"cylinder", UnitCylinder(), 64, 64, CylinderNormal, 64},
      {"sphere", UnitSphere(), 16 * 15 + 2, 16 * 14 * 2 + 2 * 16, SphereNormal, 0},
  };
  for (int level = 1; level < int(std::size(kCylinderTessellations)); ++level) {
    const std::size_t n = kCylinderTessellations[level].Slices;
    shapes.push_back({"cylinder level " + std::to_string(level), UnitCylinder(level), 2 * n,
                      2 * n, CylinderNormal, 2 * n});
  }
  for (int level = 1; level < int(std::size(kSphereTessellations)); ++level) {
    const std::size_t n = kSphereTessellations[level].Slices;
    const std::size_t m = kSphereTessellations[level].Stacks;
    shapes.push_back({"sphere level " + std::to_string(level), UnitSphere(level),
                      n * (m - 1) + 2, 2 * n * (m - 2) + 2 * n, SphereNormal, 0});
  }
  return shapes;
}

// Every vertex lies on the unit shape with its normal; every triangle turns
// counter-clockwise seen from outside (back-face culling drops it otherwise);
// and neighbours share edges in opposite directions, so no crack opens
// between them.
TEST(UnitMesh, ShapesLieOnTheUnitSurfacesAndCloseFacingOutwards) {
  for (const Shape& s : AllShapes()) {
    SCOPED_TRACE(s.name);
    const UnitMesh& m = s.mesh;
    ASSERT_EQ(m.Positions.size(), s.vertices * 3);
    ASSERT_EQ(m.Normals.size(), s.vertices * 3);
    ASSERT_EQ(m.Triangles.size(), s.triangles * 3);
    for (std::size_t v = 0; v < s.vertices; ++v) {
      const Vec p = Position(m, int(v)), n = Normal(m, int(v)), ideal = s.surfaceNormal(p);
      EXPECT_NEAR(Dot(ideal, ideal), 1, 1e-6) << "vertex " << v;
      EXPECT_NEAR(Dot(n, ideal), 1, 1e-6) << "vertex " << v;
      if (s.rimEdges > 0) {
        EXPECT_TRUE(p.z == 0 || p.z == 1) << "vertex " << v;
      }
    }
    std::map<std::pair<int, int>, int> edges;
    for (std::size_t t = 0; t < s.triangles; ++t) {
      const int a = m.Triangles[t * 3], b = m.Triangles[t * 3 + 1], c = m.Triangles[t * 3 + 2];
      const Vec pa = Position(m, a), pb = Position(m, b), pc = Position(m, c);
      const Vec centre{(pa.x + pb.x + pc.x) / 3, (pa.y + pb.y + pc.y) / 3, (pa.z + pb.z + pc.z) / 3};
      EXPECT_GT(Dot(Cross(Sub(pb, pa), Sub(pc, pa)), s.surfaceNormal(centre)), 0)
          << "triangle " << t;
      ++edges[{a, b}];
      ++edges[{b, c}];
      ++edges[{c, a}];
    }
    int rimEdges = 0;
    for (const auto& [edge, count] : edges) {
      EXPECT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second << " used twice";
      if (edges.count({edge.second, edge.first}) == 0) {
        ++rimEdges;
        EXPECT_GT(s.rimEdges, 0u) << "edge " << edge.first << "-" << edge.second << " has no neighbour";
        EXPECT_EQ(Position(m, edge.first).z, Position(m, edge.second).z);
      }
    }
    EXPECT_EQ(rimEdges, s.rimEdges);
  }
}

// The sphere's triangles that are left out when a cylinder hides them all
// lie deep inside that cylinder: above the second ring past the equator.
TEST(UnitMesh, TheSpheresHiddenRunLiesDeepInTheCylinder) {
  const UnitMesh& m = UnitSphere();
  ASSERT_GT(m.OuterIndexCount, 0u);
  ASSERT_LT(m.OuterIndexCount, m.Triangles.size());
  ASSERT_EQ(m.OuterIndexCount % 3, 0u);
  const double lowestHidden = std::cos(3 * std::acos(-1.0) / 8);  // the sixth ring
  double highestOuter = -1, lowestOfHidden = 2;
  for (std::size_t i = 0; i < m.Triangles.size(); i += 3) {
    double low = 2;
    for (int k = 0; k < 3; ++k) low = std::min(low, Position(m, m.Triangles[i + k]).z);
    if (i < m.OuterIndexCount)
      highestOuter = std::max(highestOuter, low);
    else
      lowestOfHidden = std::min(lowestOfHidden, low);
  }
  EXPECT_NEAR(lowestOfHidden, lowestHidden, 1e-6);
  EXPECT_LT(highestOuter, lowestHidden);
  // The outer run reaches past the equator: the slits show those bands.
  EXPECT_GT(highestOuter, 0.15);
}

// At every level what is left out lies no lower than z = cos(3 pi / 8), and
// the outer run holds the whole -z half.
TEST(UnitMesh, CoarseSpheresLeaveOutOnlyWhatLiesDeepInTheCylinder) {
  const double deep = std::cos(3 * std::acos(-1.0) / 8) - 1e-6;
  for (int level = 0; level < int(std::size(kSphereTessellations)); ++level) {
    SCOPED_TRACE(level);
    const UnitMesh& m = UnitSphere(level);
    ASSERT_EQ(m.OuterIndexCount % 3, 0u);
    for (std::size_t i = 0; i < m.Triangles.size(); i += 3) {
      double low = 2;
      for (int k = 0; k < 3; ++k) low = std::min(low, Position(m, m.Triangles[i + k]).z);
      if (i >= m.OuterIndexCount) {
        EXPECT_GE(low, deep) << "triangle " << i / 3;
      }
      if (low < 0) {
        EXPECT_LT(i, m.OuterIndexCount) << "triangle " << i / 3;
      }
    }
  }
}

// Larger on screen is never coarser; the largest get the full shapes and
// what reaches the eye too.
TEST(UnitMesh, DetailFallsWithTheRadiusOnScreen) {
  for (int (*level)(float) : {CylinderDetailLevel, SphereDetailLevel}) {
    EXPECT_EQ(level(1000), 0);
    EXPECT_EQ(level(kReachesTheEye), 0);
    EXPECT_GT(level(0.1f), 0);
    int previous = level(0);
    for (float pixels = 0.05f; pixels < 40; pixels *= 1.1f) {
      EXPECT_LE(level(pixels), previous) << pixels;
      previous = level(pixels);
    }
  }
  EXPECT_EQ(UnitSphere(99).Triangles, UnitSphere(int(std::size(kSphereTessellations)) - 1).Triangles);
}

}  // namespace

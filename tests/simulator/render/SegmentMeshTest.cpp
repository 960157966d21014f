#include "simulator/render/SegmentMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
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
  const char* name;
  const UnitMesh& mesh;
  std::size_t vertices, triangles;
  // The outward normal of the ideal surface at a point of it.
  Vec (*surfaceNormal)(Vec);
  bool hasRims;  // open ends, whose edges belong to one triangle only
};

Vec SphereNormal(Vec p) { return p; }
Vec CylinderNormal(Vec p) { return {p.x, p.y, 0}; }

// Every vertex lies on the unit shape with its normal; every triangle turns
// counter-clockwise seen from outside (back-face culling drops it otherwise);
// and neighbours share edges in opposite directions, so no crack opens
// between them.
TEST(UnitMesh, ShapesLieOnTheUnitSurfacesAndCloseFacingOutwards) {
  const Shape shapes[] = {
      {"cylinder", UnitCylinder(), 64, 64, CylinderNormal, true},
      {"sphere", UnitSphere(), 16 * 15 + 2, 16 * 14 * 2 + 2 * 16, SphereNormal, false},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    const UnitMesh& m = s.mesh;
    ASSERT_EQ(m.Positions.size(), s.vertices * 3);
    ASSERT_EQ(m.Normals.size(), s.vertices * 3);
    ASSERT_EQ(m.Triangles.size(), s.triangles * 3);
    for (std::size_t v = 0; v < s.vertices; ++v) {
      const Vec p = Position(m, int(v)), n = Normal(m, int(v)), ideal = s.surfaceNormal(p);
      EXPECT_NEAR(Dot(ideal, ideal), 1, 1e-6) << "vertex " << v;
      EXPECT_NEAR(Dot(n, ideal), 1, 1e-6) << "vertex " << v;
      if (s.hasRims) {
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
        EXPECT_TRUE(s.hasRims) << "edge " << edge.first << "-" << edge.second << " has no neighbour";
        EXPECT_EQ(Position(m, edge.first).z, Position(m, edge.second).z);
      }
    }
    EXPECT_EQ(rimEdges, s.hasRims ? 64 : 0);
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

}  // namespace

#include "simulator/render/SegmentMesh.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int kCylinderSlices = 32;
constexpr int kSphereSlices = 16;
constexpr int kSphereStacks = 16;
// Bands of the +z half that are drawn with the outside, from the equator.
constexpr int kBandsSeenThroughSlits = 2;

using Index = std::uint16_t;

Index AddVertex(UnitMesh& m, float x, float y, float z, float nx, float ny, float nz) {
  m.Positions.insert(m.Positions.end(), {x, y, z});
  m.Normals.insert(m.Normals.end(), {nx, ny, nz});
  return static_cast<Index>(m.Positions.size() / 3 - 1);
}

// Adds the triangle turning counter-clockwise seen from the side its vertex
// normals point to.
void AddTriangle(UnitMesh& m, Index a, Index b, Index c) {
  auto p = [&](Index v, int k) { return double{m.Positions[v * 3 + k]}; };
  auto n = [&](int k) { return double{m.Normals[a * 3 + k]} + m.Normals[b * 3 + k] + m.Normals[c * 3 + k]; };
  const double ux = p(b, 0) - p(a, 0), uy = p(b, 1) - p(a, 1), uz = p(b, 2) - p(a, 2);
  const double vx = p(c, 0) - p(a, 0), vy = p(c, 1) - p(a, 1), vz = p(c, 2) - p(a, 2);
  const double out = (uy * vz - uz * vy) * n(0) + (uz * vx - ux * vz) * n(1) + (ux * vy - uy * vx) * n(2);
  if (out >= 0)
    m.Triangles.insert(m.Triangles.end(), {a, b, c});
  else
    m.Triangles.insert(m.Triangles.end(), {a, c, b});
}

// The quad between two neighbouring vertices of one ring (a0, a1) and the
// same two of the next ring (b0, b1), cut along a0-b1 or along a1-b0. The cut
// decides how the colours are interpolated across the quad; each shape takes
// the cut that the rasteriser gives the quadric's strips, so that a scaled
// shape is shaded like a tessellated one.
void AddQuad(UnitMesh& m, Index a0, Index a1, Index b0, Index b1, bool cutA0B1) {
  if (cutA0B1) {
    AddTriangle(m, a0, a1, b1);
    AddTriangle(m, a0, b1, b0);
  } else {
    AddTriangle(m, a0, a1, b0);
    AddTriangle(m, a1, b1, b0);
  }
}

template <int N>
struct Circle {
  std::array<float, N> Sin{}, Cos{};
  Circle() {
    for (int i = 0; i < N; ++i) {
      const double angle = 2 * std::numbers::pi * i / N;
      Sin[i] = static_cast<float>(std::sin(angle));
      Cos[i] = static_cast<float>(std::cos(angle));
    }
  }
};

UnitMesh MakeCylinder() {
  const Circle<kCylinderSlices> circle;
  UnitMesh m;
  std::array<Index, kCylinderSlices> low{}, high{};
  for (int i = 0; i < kCylinderSlices; ++i) {
    const float s = circle.Sin[i], c = circle.Cos[i];
    low[i] = AddVertex(m, s, c, 0, s, c, 0);
    high[i] = AddVertex(m, s, c, 1, s, c, 0);
  }
  for (int i = 0; i < kCylinderSlices; ++i) {
    const int next = (i + 1) % kCylinderSlices;
    AddQuad(m, low[i], low[next], high[i], high[next], true);
  }
  m.OuterIndexCount = m.Triangles.size();
  return m;
}

UnitMesh MakeSphere() {
  const Circle<kSphereSlices> circle;
  UnitMesh m;
  // ring[j]: the vertices at stack angle pi * j / stacks from +z, for
  // j = 1 .. stacks - 1; the poles are single vertices.
  std::array<std::array<Index, kSphereSlices>, kSphereStacks> ring{};
  for (int j = 1; j < kSphereStacks; ++j) {
    const double angle = std::numbers::pi * j / kSphereStacks;
    const float r = static_cast<float>(std::sin(angle)), z = static_cast<float>(std::cos(angle));
    for (int i = 0; i < kSphereSlices; ++i) {
      const float x = r * circle.Sin[i], y = r * circle.Cos[i];
      ring[j][i] = AddVertex(m, x, y, z, x, y, z);
    }
  }
  const Index plusZ = AddVertex(m, 0, 0, 1, 0, 0, 1);
  const Index minusZ = AddVertex(m, 0, 0, -1, 0, 0, -1);
  auto band = [&](int j) {
    for (int i = 0; i < kSphereSlices; ++i) {
      const int next = (i + 1) % kSphereSlices;
      AddQuad(m, ring[j][i], ring[j][next], ring[j + 1][i], ring[j + 1][next], false);
    }
  };
  auto cap = [&](Index pole, int j) {
    for (int i = 0; i < kSphereSlices; ++i)
      AddTriangle(m, pole, ring[j][i], ring[j][(i + 1) % kSphereSlices]);
  };
  const int firstOuterBand = kSphereStacks / 2 - kBandsSeenThroughSlits;
  for (int j = firstOuterBand; j < kSphereStacks - 1; ++j) band(j);
  cap(minusZ, kSphereStacks - 1);
  m.OuterIndexCount = m.Triangles.size();
  cap(plusZ, 1);
  for (int j = 1; j < firstOuterBand; ++j) band(j);
  return m;
}

}  // namespace

const UnitMesh& UnitCylinder() {
  static const UnitMesh mesh = MakeCylinder();
  return mesh;
}

const UnitMesh& UnitSphere() {
  static const UnitMesh mesh = MakeSphere();
  return mesh;
}

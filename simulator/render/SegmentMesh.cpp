#include "simulator/render/SegmentMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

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

void AddPlanes(UnitMesh& m) {
  for (std::size_t t = 0; t < m.Triangles.size(); t += 3) {
    double p[3][3];
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < 3; ++i) p[k][i] = m.Positions[m.Triangles[t + k] * 3 + i];
    const double u[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
    const double v[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
    double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (double& c : n) c = length > 0 ? c / length : 0;
    m.Planes.insert(m.Planes.end(),
                    {float(n[0]), float(n[1]), float(n[2]),
                     float(n[0] * p[0][0] + n[1] * p[0][1] + n[2] * p[0][2])});
  }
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

struct Circle {
  std::vector<float> Sin, Cos;
  explicit Circle(int n) {
    for (int i = 0; i < n; ++i) {
      const double angle = 2 * std::numbers::pi * i / n;
      Sin.push_back(static_cast<float>(std::sin(angle)));
      Cos.push_back(static_cast<float>(std::cos(angle)));
    }
  }
};

UnitMesh MakeCylinder(int slices) {
  const Circle circle(slices);
  UnitMesh m;
  std::vector<Index> low(slices), high(slices);
  for (int i = 0; i < slices; ++i) {
    const float s = circle.Sin[i], c = circle.Cos[i];
    low[i] = AddVertex(m, s, c, 0, s, c, 0);
    high[i] = AddVertex(m, s, c, 1, s, c, 0);
  }
  for (int i = 0; i < slices; ++i) {
    const int next = (i + 1) % slices;
    AddQuad(m, low[i], low[next], high[i], high[next], true);
  }
  m.OuterIndexCount = m.Triangles.size();
  AddPlanes(m);
  return m;
}

// Stack j runs from ring j to ring j + 1; it lies deep inside the segment's
// cylinder when its lower ring is no lower than z = cos(3 pi / 8).
bool StackHidden(int j, int stacks) { return 8 * (j + 1) <= 3 * stacks; }

UnitMesh MakeSphere(int slices, int stacks) {
  const Circle circle(slices);
  UnitMesh m;
  // ring[j]: the vertices at stack angle pi * j / stacks from +z, for
  // j = 1 .. stacks - 1; the poles are single vertices.
  std::vector<std::vector<Index>> ring(stacks, std::vector<Index>(slices));
  for (int j = 1; j < stacks; ++j) {
    const double angle = std::numbers::pi * j / stacks;
    const float r = static_cast<float>(std::sin(angle)), z = static_cast<float>(std::cos(angle));
    for (int i = 0; i < slices; ++i) {
      const float x = r * circle.Sin[i], y = r * circle.Cos[i];
      ring[j][i] = AddVertex(m, x, y, z, x, y, z);
    }
  }
  const Index plusZ = AddVertex(m, 0, 0, 1, 0, 0, 1);
  const Index minusZ = AddVertex(m, 0, 0, -1, 0, 0, -1);
  auto band = [&](int j) {
    for (int i = 0; i < slices; ++i) {
      const int next = (i + 1) % slices;
      AddQuad(m, ring[j][i], ring[j][next], ring[j + 1][i], ring[j + 1][next], false);
    }
  };
  auto cap = [&](Index pole, int j) {
    for (int i = 0; i < slices; ++i) AddTriangle(m, pole, ring[j][i], ring[j][(i + 1) % slices]);
  };
  int firstOuterBand = 1;
  while (firstOuterBand < stacks - 1 && StackHidden(firstOuterBand, stacks)) ++firstOuterBand;
  for (int j = firstOuterBand; j < stacks - 1; ++j) band(j);
  cap(minusZ, stacks - 1);
  if (!StackHidden(0, stacks)) cap(plusZ, 1);
  m.OuterIndexCount = m.Triangles.size();
  if (StackHidden(0, stacks)) cap(plusZ, 1);
  for (int j = 1; j < firstOuterBand; ++j) band(j);
  AddPlanes(m);
  return m;
}

struct Meshes {
  std::vector<UnitMesh> Cylinders, Spheres;
  Meshes() {
    for (const Tessellation& t : kCylinderTessellations) Cylinders.push_back(MakeCylinder(t.Slices));
    for (const Tessellation& t : kSphereTessellations)
      Spheres.push_back(MakeSphere(t.Slices, t.Stacks));
  }
};

const Meshes& AllMeshes() {
  static const Meshes meshes;
  return meshes;
}

const UnitMesh& AtLevel(const std::vector<UnitMesh>& meshes, int level) {
  return meshes[std::clamp<std::size_t>(level < 0 ? 0 : level, 0, meshes.size() - 1)];
}

template <std::size_t N>
int DetailLevel(const Tessellation (&table)[N], float radiusPixels) {
  std::size_t level = 0;
  while (level + 1 < N && radiusPixels <= table[level + 1].UpToPixels) ++level;
  return static_cast<int>(level);
}

}  // namespace

const UnitMesh& UnitCylinder() { return UnitCylinder(0); }
const UnitMesh& UnitSphere() { return UnitSphere(0); }
const UnitMesh& UnitCylinder(int level) { return AtLevel(AllMeshes().Cylinders, level); }
const UnitMesh& UnitSphere(int level) { return AtLevel(AllMeshes().Spheres, level); }

int CylinderDetailLevel(float radiusPixels) {
  return DetailLevel(kCylinderTessellations, radiusPixels);
}
int SphereDetailLevel(float radiusPixels) { return DetailLevel(kSphereTessellations, radiusPixels); }

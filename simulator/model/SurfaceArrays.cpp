/*
 * Turns a chosen leaf or flower shape into flat float and byte arrays for drawing, with small
 * helpers for leaf turns, petal counts and the leaf texture. LeafDrawTables and FlowerDrawTables
 * bind references into SimulationState, so their result must not outlive it. Fill scales every
 * point through ShapeVertex, negates both normal sets and packs the corners of each triangle that
 * TriangleDrawn accepts. Normals, Drawn flags and leaf texture coordinates are only read here, so
 * the preparation that fills them must run first.
 */
#include "simulator/model/SurfaceArrays.h"

#include <algorithm>

#include "common/leaf/TriangleRange.h"
#include "simulator/model/ChosenShape.h"

namespace {

void PutNegated(std::array<float, 3 * (MaxShapePoints + 1)>& out, int p, const Point3D& n) {
  out[3 * p] = -static_cast<float>(n.X);
  out[3 * p + 1] = -static_cast<float>(n.Y);
  out[3 * p + 2] = -static_cast<float>(n.Z);
}

void Fill(const ShapeDrawTables& t, double sx, double sy, double sz, SurfaceArrays& out) {
  for (int p = 1; p <= MaxShapePoints; ++p) {
    const FloatTriple v = ShapeVertex(t.Vertices[p], t.Size, sx, sy, sz, t.Divisor);
    out.Vertices[3 * p] = v.X;
    out.Vertices[3 * p + 1] = v.Y;
    out.Vertices[3 * p + 2] = v.Z;
    PutNegated(out.FrontNormals, p, t.FrontNormals[p]);
    PutNegated(out.BackNormals, p, t.BackNormals[p]);
  }
  int corners = 0;
  const int count = TrianglesLookedAt(t);
  for (int k = 1; k <= count; ++k) {
    if (!TriangleDrawn(t, k)) continue;
    const ByteTriangle& tri = t.Triangles[k];
    // Front corners swap B and C, winding a -> c -> b against the back's a -> b -> c; both arrays
    // stay packed from index 0.
    out.FrontCorners[corners] = tri.A;
    out.FrontCorners[corners + 1] = tri.C;
    out.FrontCorners[corners + 2] = tri.B;
    out.BackCorners[corners] = tri.A;
    out.BackCorners[corners + 1] = tri.B;
    out.BackCorners[corners + 2] = tri.C;
    corners += 3;
  }
  out.CornerCount = corners;
  // The last front corner is the B of the last drawn triangle; with no triangle drawn it is 0,
  // which names no point.
  out.LastFrontPoint = corners > 0 ? out.FrontCorners[corners - 1] : 0;
}

}  // namespace

FloatTriple ShapeVertex(const FloatTriple& point, const FloatTriple& size, double sx, double sy,
                        double sz, float divisor) {
  // Example: size.Y 2, sy 1.5, point.Y 4 and divisor 10 give -(2 * 1.5 * 4 / 10) = -1.2.
  return {static_cast<float>(size.X * sx * point.X / divisor),
          static_cast<float>(-size.Y * sy * point.Y / divisor),
          static_cast<float>(size.Z * sz * point.Z / divisor)};
}

FloatTriple LeafTurns(const FloatTriple& leafAngle, int wind, RandomGenerator& random) {
  // A negative wind is raised to 0 before the unsigned cast; cast directly, -3 would become
  // 4294967293.
  const auto below = static_cast<std::uint32_t>(std::max(wind, 0));
  const std::uint32_t r1 = random.Below(below);
  const std::uint32_t r2 = random.Below(below);
  const std::uint32_t r3 = random.Below(below);
  return {static_cast<float>(r1 + static_cast<double>(leafAngle.X)),
          static_cast<float>(r2 + static_cast<double>(leafAngle.Y)),
          static_cast<float>(r3 + static_cast<double>(leafAngle.Z))};
}

int PetalsDrawn(int petalCount) { return std::clamp(petalCount, 0, MaxPetalsDrawn); }

float PetalStep(int petals) { return static_cast<float>(360.0 / petals); }

std::uint32_t LeafTextureName(const SimulationState& s) {
  if (s.LeafTextureSlot == 0) return s.GroundTexture;
  if (s.LeafTextureSlot >= 1 && s.LeafTextureSlot <= LeafTextureSlotCount)
    return s.LeafTextures[s.LeafTextureSlot];
  return 0;
}

ShapeDrawTables LeafDrawTables(const SimulationState& s) {
  return {s.LeafVertices,     s.LeafTriangles,   s.LeafTriangleCount, s.LeafSizeDivisor,
          s.LeafSize,         s.LeafFrontNormals, s.LeafBackNormals,  s.LeafTriangleDrawn,
          &s.LeafTexCoords};
}

ShapeDrawTables FlowerDrawTables(const SimulationState& s) {
  return {s.FlowerVertices,     s.FlowerTriangles,    s.FlowerTriangleCount,
          s.FlowerSizeDivisor,  s.FlowerSize,         s.FlowerFrontNormals,
          s.FlowerBackNormals,  s.FlowerTriangleDrawn, nullptr};
}

int TrianglesLookedAt(const ShapeDrawTables& t) { return UsableTriangleCount(t.TriangleCount); }

bool TriangleDrawn(const ShapeDrawTables& t, int k) {
  const ByteTriangle& tri = t.Triangles[k];
  // Both tests must pass: the flag set when the normals were worked out, and TriangleWithinPoints
  // on the three byte corners against MaxShapePoints.
  return t.Drawn[k] && TriangleWithinPoints({tri.A, tri.B, tri.C}, MaxShapePoints);
}

void FillLeafArrays(const SimulationState& s, double sx, double sy, double sz,
                    SurfaceArrays& out) {
  Fill(LeafDrawTables(s), sx, sy, sz, out);
  // Texture coordinates sit at 2p, so a corner's byte picks its vertex, normals and coordinate
  // alike.
  for (int p = 1; p <= MaxShapePoints; ++p) {
    out.TexCoords[2 * p] = static_cast<float>(s.LeafTexCoords[p].U);
    out.TexCoords[2 * p + 1] = static_cast<float>(s.LeafTexCoords[p].V);
  }
}

void FillFlowerArrays(const SimulationState& s, double sx, double sy, double sz,
                      SurfaceArrays& out) {
  Fill(FlowerDrawTables(s), sx, sy, sz, out);
}

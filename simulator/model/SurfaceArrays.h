#pragma once
// What one leaf or flower sends to OpenGL, worked out without OpenGL: its
// vertices, the normals of either pass, the leaf's texture coordinates and the
// corners of either pass, every value a 32-bit float.
#include <array>
#include <cstdint>

#include "common/random/RandomGenerator.h"
#include "simulator/model/SimulationState.h"

// A shape point as drawn: (size.X sx x / d, -size.Y sy y / d, size.Z sz z / d).
// The y axis changes sign.
FloatTriple ShapeVertex(const FloatTriple& point, const FloatTriple& size, double sx, double sy,
                        double sz, float divisor);

// The leaf's turns about x, y and z in degrees: the leaf angle plus three
// draws below the wind position, in the order x, y, z. A wind of 1 adds
// nothing (nor does one below 1), but still draws.
FloatTriple LeafTurns(const FloatTriple& leafAngle, int wind, RandomGenerator& random);

// Petals drawn for a petal count: none for 0 or below, at most 100.
inline constexpr int MaxPetalsDrawn = 100;
int PetalsDrawn(int petalCount);
// The turn from one petal to the next, for 1 petal or more.
float PetalStep(int petals);

// The texture the leaves bind: slot 0 stands for the ground's, slots 1 to 10
// are the leaf textures; any other slot binds none.
std::uint32_t LeafTextureName(const SimulationState& s);

// One shape's working copy and prepared tables, as the drawing reads them.
struct ShapeDrawTables {
  const std::array<FloatTriple, MaxShapePoints + 1>& Vertices;
  const std::array<ByteTriangle, MaxShapeTriangles + 1>& Triangles;
  std::int32_t TriangleCount;
  float Divisor;
  const FloatTriple& Size;
  const std::array<Point3D, MaxShapePoints + 1>& FrontNormals;
  const std::array<Point3D, MaxShapePoints + 1>& BackNormals;
  const std::array<bool, MaxShapeTriangles + 1>& Drawn;
  const std::array<TexCoord, MaxShapePoints + 1>* TexCoords;  // null for flowers
};
ShapeDrawTables LeafDrawTables(const SimulationState& s);
ShapeDrawTables FlowerDrawTables(const SimulationState& s);

// Triangles 1 to this are looked at: the count brought into the tables.
int TrianglesLookedAt(const ShapeDrawTables& t);
// Whether triangle k is drawn: the preparation flagged it, and it names
// points of the tables.
bool TriangleDrawn(const ShapeDrawTables& t, int k);

struct SurfaceArrays {
  // Point p at 3p (texture coordinates at 2p); slot 0 is unused.
  std::array<float, 3 * (MaxShapePoints + 1)> Vertices{};
  std::array<float, 3 * (MaxShapePoints + 1)> FrontNormals{};  // as sent: negated
  std::array<float, 3 * (MaxShapePoints + 1)> BackNormals{};   // as sent: negated
  std::array<float, 2 * (MaxShapePoints + 1)> TexCoords{};     // leaves only
  // Three point numbers per drawn triangle: a, c, b in front, a, b, c behind.
  std::array<std::uint8_t, 3 * MaxShapeTriangles> FrontCorners{};
  std::array<std::uint8_t, 3 * MaxShapeTriangles> BackCorners{};
  int CornerCount = 0;  // of each pass
  // The full mesh's last front corner, whose texture coordinate the back
  // pass of a textured leaf keeps, whatever mesh is drawn.
  int LastFrontPoint = 0;
};

// The leaf at scale (sx, sy, sz) from LeafVertices, LeafTriangles,
// LeafTriangleCount, LeafSizeDivisor, LeafSize, the normals, the texture
// coordinates and the Drawn flags. Triangles that are not flagged, and any
// that names a point outside the tables, are left out.
void FillLeafArrays(const SimulationState& s, double sx, double sy, double sz,
                    SurfaceArrays& out);
// The same for one petal of the flower; it has no texture coordinates.
void FillFlowerArrays(const SimulationState& s, double sx, double sy, double sz,
                      SurfaceArrays& out);

#pragma once
// The unit shapes of a stem segment, made once and scaled for every segment
// instead of tessellating anew: the cylinder of radius 1 from z = 0 to z = 1
// with one stack, and the sphere of radius 1, laid out like the quadrics'
// (slice angle measured from +y towards +x, stacks from +z), with their
// smooth normals and triangles that turn counter-clockwise seen from outside.
// In full the cylinder has 32 slices and the sphere 16 slices and 16 stacks;
// coarser ones serve segments that are small on screen.
#include <cstddef>
#include <cstdint>
#include <vector>

struct UnitMesh {
  std::vector<float> Positions;  // x, y, z of each vertex
  std::vector<float> Normals;    // x, y, z of each vertex, unit length
  std::vector<std::uint16_t> Triangles;  // three vertex numbers per triangle
  // The sphere's triangles from its -z pole up to z = cos(3 pi / 8) = 0.38
  // come first. The rest lie inside a cylinder along +z at least as long as
  // the radius, which hides them except through its base: in full, the two
  // bands above the equator do show through the slits between the
  // cylinder's 32 sides and the sphere's 16. For the cylinder, all of
  // Triangles.
  std::size_t OuterIndexCount = 0;
  // The plane of each triangle: its outward normal n (x, y, z) and n . p for
  // its points p, so that an eye at e sees its outside when n . e > n . p.
  std::vector<float> Planes;
};

const UnitMesh& UnitCylinder();
const UnitMesh& UnitSphere();

// The tessellations that segments are drawn with, finest first, each for
// segments whose radius on screen is at most UpToPixels. A long cylinder
// shows its shading along all its length, so it keeps more slices than the
// joint sphere of the same radius.
struct Tessellation {
  int Slices, Stacks;
  float UpToPixels;
};
inline constexpr Tessellation kCylinderTessellations[] = {
    {32, 1, 1e30f}, {16, 1, 3}, {8, 1, 2}, {4, 1, 1}, {3, 1, 0.5f}};
inline constexpr Tessellation kSphereTessellations[] = {
    {16, 16, 1e30f}, {12, 8, 5}, {6, 4, 3.5f}, {3, 2, 2}};

// Level 0 is the full shape (UnitCylinder(), UnitSphere()); levels beyond
// the last give the last.
const UnitMesh& UnitCylinder(int level);
const UnitMesh& UnitSphere(int level);

// The coarsest level whose UpToPixels is at least the radius on screen.
int CylinderDetailLevel(float radiusPixels);
int SphereDetailLevel(float radiusPixels);

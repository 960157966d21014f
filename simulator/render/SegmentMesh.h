#pragma once
// The unit shapes of a stem segment, made once and scaled for every segment
// instead of tessellating anew: the cylinder of radius 1 from z = 0 to z = 1
// with 32 slices and one stack, and the sphere of radius 1 with 16 slices and
// 16 stacks, laid out like the quadrics' (slice angle measured from +y towards
// +x, stacks from +z), with their smooth normals and triangles that turn
// counter-clockwise seen from outside.
#include <cstddef>
#include <cstdint>
#include <vector>

struct UnitMesh {
  std::vector<float> Positions;  // x, y, z of each vertex
  std::vector<float> Normals;    // x, y, z of each vertex, unit length
  std::vector<std::uint16_t> Triangles;  // three vertex numbers per triangle
  // The sphere's triangles from its -z pole up to the second ring of stacks
  // beyond the equator (z <= cos(3 pi / 8) = 0.38) come first. The rest lie
  // inside a cylinder along +z at least as long as the radius, which hides them
  // except through its base: the two bands above the equator do show through
  // the slits between the cylinder's 32 sides and the sphere's 16. For the
  // cylinder, all of Triangles.
  std::size_t OuterIndexCount = 0;
};

const UnitMesh& UnitCylinder();
const UnitMesh& UnitSphere();

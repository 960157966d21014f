#pragma once
// All petals of a flower as one set of arrays, each petal's points turned
// about the flower's axis on the CPU, so that each pass of the flower goes
// out in one call instead of one per petal.
#include <cstdint>
#include <vector>

#include "simulator/model/SurfaceArrays.h"
#include "simulator/render/MatrixStack.h"
#include "simulator/render/SurfaceFacing.h"

// Kept from flower to flower and frame to frame, so that a warm frame
// allocates nothing.
struct FlowerArrays {
  std::vector<float> Vertices, FrontNormals, BackNormals;  // three per point
  // The corners of either pass, petal after petal, each petal's as its
  // FacingCorners list them.
  std::vector<std::uint16_t> Front, Back;
};

// Points 1..highest of `a` once per petal, petal k's turned by the rotation
// part of turns[k] and numbered from k x highest, with the corners of
// facing[k]. Corners above `highest` are not expected.
void GatherPetals(const SurfaceArrays& a, int highest, int petals, const Matrix4* turns,
                  const FacingCorners* facing, FlowerArrays& out);

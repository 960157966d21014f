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
  int PointsPerPetal = 0;
};

// Makes room for points 1..highest of `petals` petals, with no corners yet.
void StartPetals(int highest, int petals, FlowerArrays& out);

// Petal k: the points of `a` turned by the rotation part of `turn` and
// numbered from k x PointsPerPetal, and the corners of `facing` after the
// petals before it. Corners above PointsPerPetal are not expected.
void AddPetal(const SurfaceArrays& a, int k, const Matrix4& turn, const FacingCorners& facing,
              FlowerArrays& out);

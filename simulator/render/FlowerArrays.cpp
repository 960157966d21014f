/*
 * Builds one flower's arrays petal by petal. StartPetals sizes the vertex and normal arrays for
 * every petal and empties the corner lists. AddPetal, called once for each petal index, writes
 * that petal's turned points into its slot. It then appends the petal's corners, offset past the
 * points of the petals before it.
 */
#include "simulator/render/FlowerArrays.h"

// Every corner of a flower's petals must fit the 16-bit corners.
static_assert(MaxPetalsDrawn * MaxShapePoints <= 65536);

namespace {

// Point numbering starts at 1, so from[0..2] is skipped and point p lands at to[3*(p-1)]. Only the
// upper 3x3 of r is used, so any translation is ignored.
void PutTurned(const Matrix4& r, const float* from, int highest, float* to) {
  for (int p = 1; p <= highest; ++p) {
    const float x = from[3 * p], y = from[3 * p + 1], z = from[3 * p + 2];
    to[0] = r[0] * x + r[4] * y + r[8] * z;
    to[1] = r[1] * x + r[5] * y + r[9] * z;
    to[2] = r[2] * x + r[6] * y + r[10] * z;
    to += 3;
  }
}

void PutCorners(const std::uint8_t* corners, int count, int first, std::vector<std::uint16_t>& to) {
  // Corners are 1-based; for example corner 1 of petal 2, with 10 points per petal, becomes index
  // 20.
  for (int j = 0; j < count; ++j) to.push_back(static_cast<std::uint16_t>(first + corners[j] - 1));
}

}  // namespace

void StartPetals(int highest, int petals, FlowerArrays& out) {
  // For example, 10 points and 5 petals give 150 floats per array. resize never gives back
  // capacity, so a later flower no larger than this one does not reallocate.
  const std::size_t floats = std::size_t(3) * highest * petals;
  out.Vertices.resize(floats);
  out.FrontNormals.resize(floats);
  out.BackNormals.resize(floats);
  out.Front.clear();
  out.Back.clear();
  out.PointsPerPetal = highest;
}

void AddPetal(const SurfaceArrays& a, int k, const Matrix4& turn, const FacingCorners& facing,
              FlowerArrays& out) {
  const int highest = out.PointsPerPetal;
  // Petal k's slot starts after k whole petals of three floats per point, so k must be below the
  // petal count given to StartPetals.
  const std::size_t at = std::size_t(3) * highest * k;
  PutTurned(turn, a.Vertices.data(), highest, out.Vertices.data() + at);
  PutTurned(turn, a.FrontNormals.data(), highest, out.FrontNormals.data() + at);
  PutTurned(turn, a.BackNormals.data(), highest, out.BackNormals.data() + at);
  PutCorners(facing.Front.data(), facing.FrontCount, highest * k, out.Front);
  PutCorners(facing.Back.data(), facing.BackCount, highest * k, out.Back);
}

#include "simulator/render/FlowerArrays.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two points, the second of them also the corner of a one-triangle pass.
SurfaceArrays TwoPoints() {
  SurfaceArrays a;
  const float vertices[] = {1, 2, 3, 4, 5, 6};
  const float front[] = {1, 0, 0, 0, 1, 0};
  const float back[] = {-1, 0, 0, 0, -1, 0};
  for (int j = 0; j < 6; ++j) {
    a.Vertices[3 + j] = vertices[j];
    a.FrontNormals[3 + j] = front[j];
    a.BackNormals[3 + j] = back[j];
  }
  return a;
}

FacingCorners Facing(std::vector<std::uint8_t> front, std::vector<std::uint8_t> back) {
  FacingCorners f;
  std::copy(front.begin(), front.end(), f.Front.begin());
  std::copy(back.begin(), back.end(), f.Back.begin());
  f.FrontCount = static_cast<int>(front.size());
  f.BackCount = static_cast<int>(back.size());
  return f;
}

void Gather(const SurfaceArrays& a, int highest, int petals, const Matrix4* turns,
            const FacingCorners* facing, FlowerArrays& out) {
  StartPetals(highest, petals, out);
  for (int k = 0; k < petals; ++k) AddPetal(a, k, turns[k], facing[k], out);
}

// Each petal's points and normals turned by its own turn and numbered after
// the petals before it; each pass keeps the petals' order and the order of
// their corners, so that one call draws what a call per petal drew.
TEST(FlowerArrays, PetalsAreGatheredInOrderEachTurnedByItsOwnTurn) {
  const SurfaceArrays a = TwoPoints();
  const Matrix4 turns[] = {IdentityMatrix(), RotationMatrix(90, 0, 1, 0),
                           RotationMatrix(180, 0, 1, 0)};
  const FacingCorners facing[] = {Facing({1, 2, 2}, {}), Facing({}, {2, 1, 1}),
                                  Facing({2, 2, 1}, {1, 1, 2})};
  FlowerArrays out;
  Gather(a, 2, 3, turns, facing, out);

  EXPECT_EQ(out.Front, (std::vector<std::uint16_t>{0, 1, 1, 5, 5, 4}));
  EXPECT_EQ(out.Back, (std::vector<std::uint16_t>{3, 2, 2, 4, 4, 5}));
  // About y by 90 degrees (x, y, z) goes to (z, y, -x); by 180 to (-x, y, -z).
  const std::vector<float> vertices = {1, 2, 3, 4, 5, 6, 3, 2, -1, 6, 5, -4, -1, 2, -3, -4, 5, -6};
  const std::vector<float> front = {1, 0, 0, 0, 1, 0, 0, 0, -1, 0, 1, 0, -1, 0, 0, 0, 1, 0};
  ASSERT_EQ(out.Vertices.size(), vertices.size());
  for (std::size_t j = 0; j < vertices.size(); ++j) {
    EXPECT_NEAR(out.Vertices[j], vertices[j], 1e-5) << j;
    EXPECT_NEAR(out.FrontNormals[j], front[j], 1e-5) << j;
    EXPECT_NEAR(out.BackNormals[j], -front[j], 1e-5) << j;
  }
}

// The same storage serves the next flower: nothing of a larger one is left.
TEST(FlowerArrays, ASmallerFlowerAfterALargerOneLeavesNothingOfIt) {
  const SurfaceArrays a = TwoPoints();
  const Matrix4 turns[] = {IdentityMatrix(), IdentityMatrix()};
  const FacingCorners facing[] = {Facing({1, 2, 1}, {2, 1, 2}), Facing({1, 1, 2}, {})};
  FlowerArrays out;
  Gather(a, 2, 2, turns, facing, out);
  Gather(a, 2, 1, turns, facing, out);
  EXPECT_EQ(out.Vertices.size(), 6u);
  EXPECT_EQ(out.Front, (std::vector<std::uint16_t>{0, 1, 0}));
  EXPECT_EQ(out.Back, (std::vector<std::uint16_t>{1, 0, 1}));
  Gather(a, 2, 0, turns, facing, out);
  EXPECT_TRUE(out.Vertices.empty());
  EXPECT_TRUE(out.Front.empty());
  EXPECT_TRUE(out.Back.empty());
}

}  // namespace

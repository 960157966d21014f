/*
 * Tests the routines that turn the chosen leaf or flower into the arrays sent for drawing. Covered
 * here are vertex scaling with y turned over, the wind's random turns, the number of petals and
 * the angle between them, and the texture picked by slot. The fixture stores a square as leaf or
 * flower and prepares its normals, plus texture coordinates for a leaf, before any fill, because
 * FillLeafArrays and FillFlowerArrays read those prepared tables.
 */
#include "simulator/model/SurfaceArrays.h"

#include <gtest/gtest.h>

#include <vector>

#include "simulator/model/SurfaceNormals.h"
#include "simulator/model/SurfaceTexCoords.h"
#include "tests/support/ShapeFixtures.h"

namespace {

// Reads x, y, z of point p from a flat array of three floats per point; the array has room for
// MaxShapePoints + 1 points, so point numbers start at 1.
std::vector<float> Triple(const std::array<float, 3 * (MaxShapePoints + 1)>& a, int p) {
  return {a[3 * p], a[3 * p + 1], a[3 * p + 2]};
}

// Copies the first count corner numbers into ints so that whole lists can be compared and printed.
std::vector<int> Corners(const std::array<std::uint8_t, 3 * MaxShapeTriangles>& a, int count) {
  return std::vector<int>(a.begin(), a.begin() + count);
}

// Each case expects point times size times factor over divisor, with Y negated; for "factors", Y
// is 2 * 1 * 5 / 1 = 10, sent as -10.
TEST(ShapeVertex, ScalesByTheSizeAndTheFactorsOverTheDivisorAndTurnsYOver) {
  struct Case {
    const char* name;
    FloatTriple point, size;
    double sx, sy, sz;
    float divisor;
    FloatTriple vertex;
  };
  const Case cases[] = {
      {"unit", {1, 2, 3}, {1, 1, 1}, 1, 1, 1, 1, {1, -2, 3}},
      {"size", {1, 2, 3}, {2, 0.5f, 4}, 1, 1, 1, 1, {2, -1, 12}},
      {"factors", {1, 2, 3}, {1, 1, 1}, 3, 5, 0.5, 1, {3, -10, 1.5f}},
      {"divisor", {10, -20, 30}, {1, 1, 1}, 1, 1, 1, 10, {1, 2, 3}},
      {"rounded to 32 bits once", {1, 1, 1}, {1, 1, 1}, 1, 1, 1, 3,
       {static_cast<float>(1.0 / 3), static_cast<float>(-1.0 / 3), static_cast<float>(1.0 / 3)}},
  };
  // Exact equality is meant: the last case checks a single rounding of the double result to float.
  for (const Case& c : cases) {
    const FloatTriple v = ShapeVertex(c.point, c.size, c.sx, c.sy, c.sz, c.divisor);
    EXPECT_EQ(v.X, c.vertex.X) << c.name;
    EXPECT_EQ(v.Y, c.vertex.Y) << c.name;
    EXPECT_EQ(v.Z, c.vertex.Z) << c.name;
  }
}

// At wind 1 the angle comes back unchanged, yet the generator must still advance by three draws.
TEST(LeafTurns, TheWindAddsThreeDrawsInTheOrderXYZ) {
  const FloatTriple angle{-60, 0.1f, 7.3f};
  RandomGenerator random;
  random.State = 987654321;
  const FloatTriple still = LeafTurns(angle, 1, random);
  EXPECT_EQ(still.X, angle.X);
  EXPECT_EQ(still.Y, angle.Y);
  EXPECT_EQ(still.Z, angle.Z);
  // A second generator with the same seed replays the draws, predicting both the state and the
  // values.
  RandomGenerator expected;
  expected.State = 987654321;
  for (int k = 0; k < 3; ++k) expected.Below(1);
  EXPECT_EQ(random.State, expected.State) << "wind 1 still draws three times";

  const FloatTriple windy = LeafTurns(angle, 30, random);
  // The three draws go to X, Y and Z in that order, each added in double and then rounded to
  // float.
  const std::uint32_t r1 = expected.Below(30), r2 = expected.Below(30), r3 = expected.Below(30);
  EXPECT_EQ(windy.X, static_cast<float>(r1 + double{angle.X}));
  EXPECT_EQ(windy.Y, static_cast<float>(r2 + double{angle.Y}));
  EXPECT_EQ(windy.Z, static_cast<float>(r3 + double{angle.Z}));
  // Guards against a seed whose three draws are all zero, which would let the order go untested.
  EXPECT_NE(std::vector<std::uint32_t>({r1, r2, r3}), std::vector<std::uint32_t>({0, 0, 0}));
}

// PetalsDrawn clamps the count to 0..100, and PetalStep is 360 over the count.
TEST(Petals, CountAndStep) {
  const std::vector<std::pair<int, int>> counts = {
      {-5, 0}, {0, 0}, {1, 1}, {8, 8}, {100, 100}, {101, 100}, {1000000, 100}};
  for (const auto& [count, drawn] : counts) EXPECT_EQ(PetalsDrawn(count), drawn) << count;
  EXPECT_EQ(PetalStep(1), 360.0f);
  EXPECT_EQ(PetalStep(8), 45.0f);
  EXPECT_EQ(PetalStep(7), static_cast<float>(360.0 / 7));
}

// Slot 0 gives the ground texture and slots 1 up to the slot count give the leaf textures; slots
// outside that range give 0.
TEST(LeafTextureName, SlotZeroIsTheGround) {
  auto s = MakeSimulationState();
  s->GroundTexture = 5;
  for (int k = 1; k <= LeafTextureSlotCount; ++k) s->LeafTextures[k] = 100 + k;
  const std::vector<std::pair<int, std::uint32_t>> cases = {
      {0, 5}, {1, 101}, {10, 110}, {11, 0}, {-1, 0}};
  for (const auto& [slot, name] : cases) {
    s->LeafTextureSlot = slot;
    EXPECT_EQ(LeafTextureName(*s), name) << "slot " << slot;
  }
}

class SurfaceArraysTest : public ::testing::Test {
 protected:
  std::unique_ptr<SimulationState> s_ = MakeSimulationState();
  SurfaceArrays a_;

  // A square counter-clockwise from +z, and a triangle that names point 257.
  void ChooseSquare(bool leaf) {
    const Surface3D square = MakeShape({{0, 0, 0}, {2, 0, 0}, {2, 4, 0}, {0, 4, 0}},
                                       {{1, 2, 3}, {257, 2, 3}, {1, 3, 4}});
    // Sizes of 1 leave the vertices equal to the points apart from the factors and the turned y.
    s_->LeafSize = s_->FlowerSize = {1, 1, 1};
    if (leaf) {
      StoreChosenLeaf(*s_, square, 1, 1000);
      ComputeLeafNormals(*s_);
      ComputeLeafTexCoords(*s_);
    } else {
      StoreChosenFlower(*s_, square, 1, 1000);
      ComputeFlowerNormals(*s_);
    }
  }
};

// The front pass sends the negated front normals, the back pass the negated
// back normals: a flat counter-clockwise shape gets (0, 0, 1) in front.
TEST_F(SurfaceArraysTest, AFlatCounterClockwiseLeafSendsPlusZInFrontAndMinusZBehind) {
  ChooseSquare(true);
  FillLeafArrays(*s_, 1, 1, 1, a_);
  EXPECT_EQ(a_.CornerCount, 6) << "the triangle naming 257 is left out";
  // The front corners swap the second and third corner of each triangle, reversing the winding,
  // while the back corners keep the stored order.
  EXPECT_EQ(Corners(a_.FrontCorners, 6), (std::vector<int>{1, 3, 2, 1, 4, 3}));
  EXPECT_EQ(Corners(a_.BackCorners, 6), (std::vector<int>{1, 2, 3, 1, 3, 4}));
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(Triple(a_.FrontNormals, p), (std::vector<float>{0, 0, 1})) << p;
    EXPECT_EQ(Triple(a_.BackNormals, p), (std::vector<float>{0, 0, -1})) << p;
  }
  // Point 3 at (2, 4, 0) is sent as (2, -4, 0).
  EXPECT_EQ(Triple(a_.Vertices, 3), (std::vector<float>{2, -4, 0})) << "y turned over";
  // Texture coordinates come two per point: point 3 lies at u 1, v 0, and point 4 at u 0.
  EXPECT_EQ(a_.TexCoords[2 * 3], 1.0f);
  EXPECT_EQ(a_.TexCoords[2 * 3 + 1], 0.0f);
  EXPECT_EQ(a_.TexCoords[2 * 4], 0.0f);

  // Factors 0.5 and 2 scale point 3 to x 2 * 0.5 = 1 and y -4 * 2 = -8.
  FillLeafArrays(*s_, 0.5, 2, 1, a_);
  EXPECT_EQ(Triple(a_.Vertices, 3), (std::vector<float>{1, -8, 0}));
}

TEST_F(SurfaceArraysTest, TheFlowerReadsItsOwnTables) {
  ChooseSquare(false);
  // After a flower is chosen the leaf tables hold nothing, so the leaf fill sends no corners.
  FillLeafArrays(*s_, 1, 1, 1, a_);
  EXPECT_EQ(a_.CornerCount, 0);
  FillFlowerArrays(*s_, 1, 1, 1, a_);
  EXPECT_EQ(a_.CornerCount, 6);
  EXPECT_EQ(Corners(a_.FrontCorners, 6), (std::vector<int>{1, 3, 2, 1, 4, 3}));
  EXPECT_EQ(Triple(a_.FrontNormals, 2), (std::vector<float>{0, 0, 1}));
  EXPECT_EQ(Triple(a_.Vertices, 2), (std::vector<float>{2, 0, 0}));
}

// The drawing reads the count as it stands, but only triangles that the
// preparation flagged and that name points of the tables.
TEST_F(SurfaceArraysTest, OnlyPreparedTrianglesWithinTheTablesAreSent) {
  ChooseSquare(true);
  struct Case {
    const char* name;
    int count;
    ByteTriangle third;
    int corners;
  };
  // A count of 100000 still sends only the two flagged triangles, and a negative count sends none;
  // triangle 2 names 257 and is never flagged.
  const Case cases[] = {
      {"as chosen", 3, {1, 3, 4}, 6},
      {"count lowered", 1, {1, 3, 4}, 3},
      {"count 0", 0, {1, 3, 4}, 0},
      {"negative count", -7, {1, 3, 4}, 0},
      {"count past the table", 100000, {1, 3, 4}, 6},
      {"copy changed to a point past the tables", 3, {1, 3, 200}, 3},
  };
  for (const Case& c : cases) {
    s_->LeafTriangleCount = c.count;
    // Triangle 3 is overwritten after preparation without preparing again, so a fill that reads
    // only the flags would send point 200.
    s_->LeafTriangles[3] = c.third;
    FillLeafArrays(*s_, 1, 1, 1, a_);
    EXPECT_EQ(a_.CornerCount, c.corners) << c.name;
  }
}

}  // namespace

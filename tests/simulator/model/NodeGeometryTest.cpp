/*
 * Checks the per-node geometry helpers against hand-worked numbers. WorkOutNodeFactors turns the
 * sliders, the node's level and the state's growth curves into reduction, length and growth
 * factors. WorkOutNodeSegment sizes a segment from the state's bases and such factors.
 * ChildTurnAngle bends a child's turn, and LeafScale and FlowerScale size the organs. Each test
 * builds a fresh state with MakeSimulationState and sets the fields its expectations depend on.
 */
#include "simulator/model/NodeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(NodeFactors, ReduceBySliderPerLevelAndGrowByCurveOverThirty) {
  auto s = MakeSimulationState();
  // Slope 0 puts every curve at half its span whatever the age, so each growth factor is 6 x (Top
  // - Bottom) / 2 divided by thirty: 15 / 30 = 0.5 for gI.
  s->InternodeGrowth = {0, 5, 0, 0};   // 6 x 5 / 2 = 15
  // Bottom 1 narrows the span to 2, giving 6 x 2 / 2 = 6, and 6 / 30 = 0.2 for gP.
  s->PetioleGrowth = {1, 3, 0, 0};     // 6
  s->LeafLengthGrowth = {0, 10, 0, 0}; // 30
  s->LeafWidthGrowth = {0, 1, 0, 0};   // 3
  s->FlowerGrowth = {0, 2, 0, 0};      // 6
  s->ApexGrowth = {0, 4, 0, 0};        // 12
  // At level 3 with the default sliders, the internode and petiole reductions are 0.9 to the power
  // of the level and the leaf and flower reductions are 0.95 to that power; age 17 changes nothing
  // while the slopes are 0.
  const NodeFactors f = WorkOutNodeFactors(*s, 3, 17);
  EXPECT_DOUBLE_EQ(f.dI, 0.9 * 0.9 * 0.9);
  EXPECT_DOUBLE_EQ(f.dP, 0.9 * 0.9 * 0.9);
  EXPECT_DOUBLE_EQ(f.dL, 0.95 * 0.95 * 0.95);
  EXPECT_DOUBLE_EQ(f.dF, 0.95 * 0.95 * 0.95);
  EXPECT_DOUBLE_EQ(f.lI, 1);
  EXPECT_DOUBLE_EQ(f.lP, 1);
  EXPECT_DOUBLE_EQ(f.gI, 0.5);
  EXPECT_DOUBLE_EQ(f.gP, 0.2);
  EXPECT_DOUBLE_EQ(f.gLL, 1);
  EXPECT_DOUBLE_EQ(f.gLW, 0.1);
  EXPECT_DOUBLE_EQ(f.gF, 0.2);
  EXPECT_DOUBLE_EQ(f.gA, 0.4);

  // Level 1 is already reduced once; each slider feeds its own factor.
  s->Sliders = {};
  s->Sliders.TrackBar15 = 80;
  s->Sliders.TrackBar16 = 70;
  s->Sliders.TrackBar25 = 60;
  s->Sliders.TrackBar26 = 50;
  s->Sliders.TrackBar34 = 40;
  s->Sliders.TrackBar35 = 30;
  // With the sliders cleared and the level at 1, each reduction and length factor is its slider
  // divided by 100, so TrackBar15 = 80 gives dI = 0.8.
  const NodeFactors one = WorkOutNodeFactors(*s, 1, 0);
  EXPECT_DOUBLE_EQ(one.dI, 0.8);
  EXPECT_DOUBLE_EQ(one.dP, 0.7);
  EXPECT_DOUBLE_EQ(one.dL, 0.6);
  EXPECT_DOUBLE_EQ(one.dF, 0.5);
  EXPECT_DOUBLE_EQ(one.lI, 0.4);
  EXPECT_DOUBLE_EQ(one.lP, 0.3);
}

TEST(NodeSegment, SizesEachKindByItsOwnBasesAndFactors) {
  auto s = MakeSimulationState();
  s->MaxLevel = 6;
  s->NodeLength = 0.35;
  s->PetioleLength = 0.25;
  s->NodeDiameter = 2;
  s->ShortInternodeRatio = 0.1;
  s->ShortPetioleRatio = 0.2;
  s->ShortInternodeDiameter = 0.8;
  s->ShortPetioleDiameter = 0.7;
  NodeFactors f;
  f.dI = 0.9;
  f.dP = 0.8;
  f.lI = 0.5;
  f.lP = 0.4;
  f.gI = 1.5;
  f.gP = 0.75;
  f.gA = 0.3;
  // One row per node kind: the expected segment routine, length, radius and the growth handed on
  // to children.
  struct Case {
    char kind;
    SegmentRoutine routine;
    double length, radius, childGrowth;
  };
  // Level 2 of 6: segments three times their base.
  const Case cases[] = {
      {'A', SegmentRoutine::Internode, 0.5 * 0.35 * 1.5 * 3, 0.1 * 2 * 1.5 * 0.9, 0.3},
      {'I', SegmentRoutine::Internode, 0.5 * 0.35 * 1.5 * 3, 0.1 * 2 * 1.5 * 0.9, 1.5},
      {'i', SegmentRoutine::Internode, 0.1 * 0.35 * 1.5 * 3, 0.1 * 0.8 * 2 * 1.5 * 0.9, 1.5},
      {'P', SegmentRoutine::Petiole, 0.4 * 0.25 * 0.75 * 3, 0.1 * 2 * 0.75 * 0.8, 0.75},
      {'p', SegmentRoutine::Petiole, 0.2 * 0.25 * 0.75 * 3, 0.1 * 0.7 * 2 * 0.75 * 0.8, 0.75},
      {'L', SegmentRoutine::None, 0, 0, 0},
  };
  // Length is ratio x base length x growth x MaxLevel / Level, so 'I' is 0.5 x 0.35 x 1.5 x 6 / 2.
  // Lower-case kinds swap lI or lP for the short ratio and also multiply the radius by the short
  // diameter. 'A' sizes like 'I' but passes gA to its children, and 'L' gets no segment and all
  // zeros.
  for (const Case& c : cases) {
    PlantNode n;
    n.Kind = c.kind;
    n.Level = 2;
    const NodeSegment g = WorkOutNodeSegment(*s, n, f);
    const std::string kind(1, c.kind);
    EXPECT_EQ(g.Routine, c.routine) << kind;
    EXPECT_NEAR(g.Length, c.length, 1e-12) << kind;
    EXPECT_NEAR(g.Radius, c.radius, 1e-12) << kind;
    // LeafOffset is 95 percent of the radius for every kind, so it is zero for 'L'.
    EXPECT_NEAR(g.LeafOffset, 0.95 * c.radius, 1e-12) << kind;
    EXPECT_DOUBLE_EQ(g.ChildGrowth, c.childGrowth) << kind;
  }
}

TEST(NodeSegment, LevelOneIsMaxLevelTimesAsLongAsTheDeepest) {
  auto s = MakeSimulationState();
  s->MaxLevel = 20;
  s->NodeLength = 0.35;
  NodeFactors f;
  f.lI = f.gI = f.dI = 1;
  PlantNode n;
  n.Kind = 'I';
  n.Level = 1;
  // At level 1 of 20 with all factors 1 the length is 0.35 x 20 / 1 = 7; level 20 gives 0.35 x 20
  // / 20, a twentieth of it.
  const double top = WorkOutNodeSegment(*s, n, f).Length;
  n.Level = 20;
  EXPECT_DOUBLE_EQ(top, 20 * WorkOutNodeSegment(*s, n, f).Length);
  EXPECT_DOUBLE_EQ(top, 7);
}

TEST(ChildTurnAngle, BendsAwayOnTheSideOfTheTurnAndPetiolesBack) {
  struct Case {
    char kind;
    float turn;
    double bend;
    float bit;
    double expected;
  };
  // Internodes add the bend on the side of the turn, and a turn of 0 counts as the negative side.
  // Petioles also subtract the bit on that side, so a zero petiole turn ends at +bit. The bit is a
  // float, hence double{0.79f} in the expected values.
  const Case cases[] = {
      {'I', 30, 2, 0.79f, 32},  {'I', -30, 2, 0.79f, -32}, {'I', 0, 2, 0.79f, -2},
      {'A', 0.02f, 1, 0.79f, 0.02f + 1.0}, {'i', 10, -1, 0, 9},  // a negative age turns back
      {'P', 45, 2, 0.79f, 47 - double{0.79f}},  {'P', -45, 2, 0.79f, -47 + double{0.79f}},
      {'p', 0, 0, 0.79f, double{0.79f}},
  };
  for (const Case& c : cases) {
    PlantNode child;
    child.Kind = c.kind;
    child.Turn = c.turn;
    const auto turn = ChildTurnAngle(child, c.bend, c.bit);
    ASSERT_TRUE(turn.has_value()) << c.kind;
    EXPECT_DOUBLE_EQ(*turn, c.expected) << c.kind << " turn " << c.turn;
  }
  // 'L' is not bent: no value comes back.
  PlantNode other;
  other.Kind = 'L';
  other.Turn = 30;
  EXPECT_FALSE(ChildTurnAngle(other, 2, 0.79f).has_value());
}

TEST(OrganScale, LeafByItsWidthAndLengthFlowerByItsGrowth) {
  NodeFactors f;
  f.gLW = 0.2;
  f.gLL = 0.6;
  f.dL = 0.5;
  f.gF = 0.4;
  f.dF = 0.25;
  // For the leaf, X and Z are 1.5 and 1.7 times width growth x dL, and Y is length growth x dL.
  // The flower uses gF x dF = 0.1 in place of both.
  const OrganScale leaf = LeafScale(f);
  EXPECT_DOUBLE_EQ(leaf.X, 1.5 * 0.2 * 0.5);
  EXPECT_DOUBLE_EQ(leaf.Y, 0.6 * 0.5);
  EXPECT_DOUBLE_EQ(leaf.Z, 1.7 * 0.2 * 0.5);
  const OrganScale flower = FlowerScale(f);
  EXPECT_DOUBLE_EQ(flower.X, 1.5 * 0.1);
  EXPECT_DOUBLE_EQ(flower.Y, 0.1);
  EXPECT_DOUBLE_EQ(flower.Z, 1.7 * 0.1);
}

}  // namespace

/*
 * Checks the per-frame timing side of the model: GrowthValue's logistic size curve, NodeAge's
 * clamped age, and PreparePlantFrame. PreparePlantFrame reads the segment bases from sliders,
 * gives every node a birth and an end time, resets ages and rebuilds the child lists. Those lists
 * come back as a ChildLists and are also copied into each node's fixed Children slots. ListOf and
 * SlotsOf flatten both forms into vectors so the tests can compare them, and PlantOf builds the
 * node tables the frame tests start from.
 */
#include "simulator/model/NodeTiming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Copies a node's list out of the span so gtest can compare and print it.
std::vector<int> ListOf(const ChildLists& lists, int node) {
  const auto span = lists.Of(node);
  return {span.begin(), span.end()};
}

// Slot 0 of Children is left unused; the children sit in slots 1 through ChildCount.
std::vector<int> SlotsOf(const PlantNode& node) {
  return {node.Children.begin() + 1, node.Children.begin() + 1 + node.ChildCount};
}

TEST(GrowthValue, IsSixTimesTheLogisticTermWithoutTheBottom) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    GrowthCurve curve;
    double age;
    double expected;
  };
  // Expected values follow 6 x (Top - Bottom) / (1 + e^(-Slope x (age - Tmid))), with Bottom never
  // added back. At age 0 with Tmid 20 and slope 0.5 the exponent is 10. A Tmid of minus infinity
  // drives the exponential to 0, which gives the full 30.
  const Case cases[] = {
      {{0, 5, 0.5, 20}, 20, 15},                       // at Tmid: half of 6 x span
      {{0, 5, 0.5, 20}, 0, 30 / (1 + std::exp(10.0))},  // age 0 is not size 0
      {{2, 5, 0, 9}, 1, 9},                            // Bottom only narrows the span
      {{4, 4, 0.3, 10}, 50, 0},                        // no span, no size
      {{0, 5, 1, 2000}, 0, 0},                         // e^2000 overflows to infinity
      {{0, 5, 1, -inf}, 0, 30},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(GrowthValue(c.curve, c.age), c.expected)
        << c.curve.Bottom << " " << c.curve.Top << " " << c.curve.Slope << " " << c.curve.Tmid
        << " at " << c.age;
}

TEST(NodeAge, StartsAtBirthAndHoldsFromTheEnd) {
  struct Case {
    double birth, end, t, expected;
  };
  // Before BirthTime the age is 0. From then on it is the earlier of t and EndTime, minus
  // BirthTime, so an end before the birth gives -20 for 60..40 at any t from 60 on.
  const Case cases[] = {
      {8, 80, 1, 0},    {8, 80, 8, 0},     {8, 80, 30.5, 22.5}, {8, 80, 80, 72},
      {8, 80, 500, 72}, {60, 40, 10, 0},   {60, 40, 60, -20},   {60, 40, 200, -20},
  };
  for (const Case& c : cases) {
    PlantNode n;
    n.BirthTime = c.birth;
    n.EndTime = c.end;
    EXPECT_DOUBLE_EQ(NodeAge(n, c.t), c.expected) << c.birth << ".." << c.end << " at " << c.t;
  }
}

// A state with nodes 1..count given as (kind, parent, level).
struct NodeSpec {
  char kind;
  int parent;
  int level;
};
// Node i of the list goes to slot i + 1, slot 0 keeps what MakeSimulationState put there, and
// NodeCount is the list's length.
std::unique_ptr<SimulationState> PlantOf(const std::vector<NodeSpec>& nodes) {
  auto s = MakeSimulationState();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    PlantNode& n = s->Nodes[i + 1];
    n.Kind = nodes[i].kind;
    n.Parent = nodes[i].parent;
    n.Level = nodes[i].level;
  }
  s->NodeCount = static_cast<int>(nodes.size());
  return s;
}

TEST(PreparePlantFrame, TimesEveryNodeFromItsLevelAndTheCommonEnd) {
  auto s = PlantOf({{'I', 0, 1}, {'I', 1, 2}, {'P', 1, 2}, {'A', 2, 3}});
  s->NodeBirthRate = 2.5;
  s->MainStemCount = 3;  // 3 x 2.5 = 7.5 rounds to 8
  s->Nodes[2].Age = 44;  // last frame's
  PreparePlantFrame(*s);
  EXPECT_EQ(s->GrowthEndTime, 8 + 4 + 50);
  // Birth times step by NodeBirthRate for each level deeper (5.5, 8, 10.5 for levels 1 to 3), so
  // nodes on one level share a birth. Every node ends at GrowthEndTime 62, and last frame's age
  // goes back to 0.
  const double births[] = {5.5, 8, 8, 10.5};
  for (int n = 1; n <= 4; ++n) {
    EXPECT_DOUBLE_EQ(s->Nodes[n].BirthTime, births[n - 1]) << n;
    EXPECT_DOUBLE_EQ(s->Nodes[n].EndTime, 62) << n;
    EXPECT_EQ(s->Nodes[n].Age, 0) << n;
  }
}

TEST(PreparePlantFrame, GrowthEndRoundsHalvesToEven) {
  struct Case {
    int mainStem;
    double rate;
    int expected;
  };
  // 5 x 0.5 = 2.5 rounds down to 2 and 7 x 0.5 = 3.5 rounds up to 4, both to even. 2 x 1e12 does
  // not fit an int32, and the whole sum stays at the int32 maximum instead of wrapping.
  const Case cases[] = {{5, 0.5, 2 + 1 + 50}, {7, 0.5, 4 + 1 + 50}, {3, 0, 0 + 1 + 50},
                        {2, 1e12, std::numeric_limits<std::int32_t>::max()}};
  for (const Case& c : cases) {
    auto s = PlantOf({{'I', 0, 1}});
    s->MainStemCount = c.mainStem;
    s->NodeBirthRate = c.rate;
    PreparePlantFrame(*s);
    EXPECT_EQ(s->GrowthEndTime, c.expected) << c.mainStem << " x " << c.rate;
  }
}

TEST(PreparePlantFrame, TakesTheSegmentBasesFromTheSliders) {
  auto s = PlantOf({});
  s->Sliders.TrackBar19 = 47;
  s->Sliders.TrackBar22 = 12;
  s->Sliders.TrackBar20 = 25;
  // The bases are read even with no nodes: lengths are slider / 100 and the diameter is slider /
  // 10.
  PreparePlantFrame(*s);
  EXPECT_DOUBLE_EQ(s->NodeLength, 0.47);
  EXPECT_DOUBLE_EQ(s->PetioleLength, 0.12);
  EXPECT_DOUBLE_EQ(s->NodeDiameter, 2.5);
}

TEST(PreparePlantFrame, ListsChildrenInNodeOrderAndSkipsOrphans) {
  // Node 1 gets 2 and 4 in node order; nodes 1 and 3 have parent 0 and sit in no list.
  auto s = PlantOf({{'I', 0, 1}, {'I', 1, 2}, {'P', 0, 1}, {'P', 1, 2}, {'A', 2, 3}, {'p', 4, 3}});
  // Stale lists of the last frame must go.
  s->Nodes[3].ChildCount = 2;
  s->Nodes[3].Children[1] = 5;
  s->Nodes[3].Children[2] = 6;
  const ChildLists lists = PreparePlantFrame(*s);
  EXPECT_EQ(ListOf(lists, 1), (std::vector<int>{2, 4}));
  EXPECT_EQ(ListOf(lists, 2), (std::vector<int>{5}));
  EXPECT_EQ(ListOf(lists, 3), (std::vector<int>{}));
  EXPECT_EQ(ListOf(lists, 4), (std::vector<int>{6}));
  EXPECT_EQ(ListOf(lists, 6), (std::vector<int>{}));
  // Every node's slots must match its returned list, the empty ones included.
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(SlotsOf(s->Nodes[n]), ListOf(lists, n)) << n;
  EXPECT_EQ(s->Nodes[3].Children[1], 0);
  // Nodes outside the table have no lists.
  EXPECT_TRUE(lists.Of(0).empty());
  EXPECT_TRUE(lists.Of(7).empty());
  EXPECT_TRUE(lists.Of(-3).empty());
}

TEST(PreparePlantFrame, ParentsOutsideTheTableLinkNothing) {
  // Parents -4 and 6000 lie outside the table, and 9 lies beyond NodeCount 5; none of them gains a
  // child.
  auto s = PlantOf({{'I', 0, 1}, {'I', 1, 2}, {'P', -4, 2}, {'P', 9, 2}, {'P', 6000, 2}});
  // Starts node 9 at zero children so that any link to it would show as a change.
  s->Nodes[9].ChildCount = 0;
  const ChildLists lists = PreparePlantFrame(*s);
  EXPECT_EQ(ListOf(lists, 1), (std::vector<int>{2}));
  EXPECT_EQ(s->Nodes[9].ChildCount, 0);
  EXPECT_EQ(s->Nodes[9].Children[1], 0);
}

// Twelve children of one node: the slots keep the first ten and nothing
// beyond them is written; the drawing's lists hold all twelve.
TEST(PreparePlantFrame, MoreThanTenChildrenStayInsideTheSlots) {
  std::vector<NodeSpec> nodes = {{'I', 0, 1}};
  for (int i = 0; i < 12; ++i) nodes.push_back({'P', 1, 2});
  nodes.push_back({'A', 0, 7});
  auto s = PlantOf(nodes);
  s->Nodes[1].Roll = 12.5f;
  s->Nodes[1].HasLeaf = true;
  // Roll and HasLeaf are set on node 1 so the checks below can show that the capped slot writes
  // leave its other fields as they were.
  const ChildLists lists = PreparePlantFrame(*s);
  EXPECT_EQ(ListOf(lists, 1), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  // ChildCount is capped at MaxChildren, ten, while the returned list keeps all twelve.
  EXPECT_EQ(s->Nodes[1].ChildCount, MaxChildren);
  EXPECT_EQ(SlotsOf(s->Nodes[1]), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // The fields around the slots are untouched.
  EXPECT_EQ(s->Nodes[1].Parent, 0);
  EXPECT_EQ(s->Nodes[1].Level, 1);
  EXPECT_EQ(s->Nodes[1].Roll, 12.5f);
  EXPECT_TRUE(s->Nodes[1].HasLeaf);
  EXPECT_EQ(s->Nodes[2].Kind, 'P');
  EXPECT_EQ(s->Nodes[2].Parent, 1);
  EXPECT_EQ(s->Nodes[14].Level, 7);
}

TEST(PreparePlantFrame, NodeCountBeyondTheTableIsHeldToIt) {
  auto s = MakeSimulationState();
  // A count beyond the table is held to MaxNodes, so the last slot is still linked to its parent.
  s->NodeCount = MaxNodes + 100;
  s->Nodes[MaxNodes].Parent = MaxNodes - 1;
  const ChildLists lists = PreparePlantFrame(*s);
  EXPECT_EQ(ListOf(lists, MaxNodes - 1), (std::vector<int>{MaxNodes}));
  EXPECT_EQ(UsedNodeCount(*s), MaxNodes);
  // A negative count is held to 0, and the frame then lists no children.
  s->NodeCount = -5;
  EXPECT_EQ(UsedNodeCount(*s), 0);
  EXPECT_TRUE(PreparePlantFrame(*s).Of(1).empty());
}

}  // namespace

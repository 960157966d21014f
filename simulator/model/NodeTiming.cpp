/*
 * Rebuilds the node table's per-frame data. PreparePlantFrame derives the segment bases and the
 * common growth end, resets each used node's timing, then builds ChildLists in two passes: parent
 * counts, then slot filling. NodeAge reads the BirthTime and EndTime it set, and GrowthValue maps
 * an age onto a curve.
 */
#include "simulator/model/NodeTiming.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/text/Text.h"

double GrowthValue(const GrowthCurve& curve, double age) {
  // A logistic curve; at age == Tmid the exponent is 0, giving 6 * (Top - Bottom) / 2 = 3 * (Top -
  // Bottom).
  return 6 * (curve.Top - curve.Bottom) / (1 + std::exp((curve.Tmid - age) * curve.Slope));
}

void InitNodeTiming(SimulationState& s, int node) {
  PlantNode& n = s.Nodes[node];
  n.BirthTime = n.Level * s.NodeBirthRate + 3;
  n.EndTime = s.GrowthEndTime;
  n.Age = 0;
  n.Children.fill(0);
}

double NodeAge(const PlantNode& node, double t) {
  if (t < node.BirthTime) return 0;
  if (t < node.EndTime) return t - node.BirthTime;
  return node.EndTime - node.BirthTime;
}

std::span<const int> ChildLists::Of(int node) const {
  // first_ has count + 2 entries, so only nodes 1 to count have a range; any other number gets an
  // empty span.
  if (node < 1 || node + 1 >= static_cast<int>(first_.size())) return {};
  return std::span<const int>(items_).subspan(first_[node], first_[node + 1] - first_[node]);
}

int UsedNodeCount(const SimulationState& s) { return std::clamp(s.NodeCount, 0, MaxNodes); }

ChildLists PreparePlantFrame(SimulationState& s) {
  ChildLists lists;
  PreparePlantFrame(s, lists);
  return lists;
}

void PreparePlantFrame(SimulationState& s, ChildLists& lists) {
  s.NodeLength = s.Sliders.TrackBar19 / 100.0;
  s.PetioleLength = s.Sliders.TrackBar22 / 100.0;
  s.NodeDiameter = s.Sliders.TrackBar20 / 10.0;

  const std::int64_t end = text::RoundHalfEven(static_cast<long double>(s.MainStemCount) *
                                               s.NodeBirthRate) +
                           std::int64_t{s.NodeCount} + 50;
  // The sum is formed in 64 bits and clamped, so a huge product cannot wrap the 32-bit end time.
  s.GrowthEndTime = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(end, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));

  const int count = UsedNodeCount(s);
  for (int n = 1; n <= count; ++n) {
    InitNodeTiming(s, n);
    s.Nodes[n].ChildCount = 0;
  }

  auto parentOf = [&](int n) {
    const int p = s.Nodes[n].Parent;
    return p >= 1 && p <= count ? p : 0;
  };
  // A counting sort. Each child counts at first_[parent + 1], and the prefix sums make first_[n]
  // the start of node n's run. Example: nodes 2 and 3 under 1 and node 4 under 2 give
  // [0,0,2,1,0,0], then [0,0,2,3,3,3].
  lists.first_.assign(count + 2, 0);
  for (int n = 2; n <= count; ++n)
    if (const int p = parentOf(n)) ++lists.first_[p + 1];
  for (int n = 1; n <= count; ++n) lists.first_[n + 1] += lists.first_[n];
  lists.items_.resize(lists.first_[count + 1]);
  // Each node's write cursor starts at its run's start.
  lists.filled_.assign(lists.first_.begin(), lists.first_.end() - 1);
  std::vector<int>& filled = lists.filled_;
  for (int n = 2; n <= count; ++n) {
    const int p = parentOf(n);
    if (p == 0) continue;
    lists.items_[filled[p]++] = n;
    PlantNode& parent = s.Nodes[p];
    // Slots fill from index 1 in node order; children past MaxChildren appear only in the lists.
    if (parent.ChildCount < MaxChildren) parent.Children[++parent.ChildCount] = n;
  }
}

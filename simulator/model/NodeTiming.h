#pragma once
// The per-frame preparation of the node table: segment bases from the
// sliders, the common growth end, every node's timing and its children.
#include <cstdint>
#include <span>
#include <vector>

#include "simulator/model/SimulationState.h"

// 6 * (Top - Bottom) / (1 + e^((Tmid - age) * Slope)); Bottom is not added back.
double GrowthValue(const GrowthCurve& curve, double age);

// The reset of one node: BirthTime := Level * NodeBirthRate + 3,
// EndTime := GrowthEndTime, Age := 0, the ten child slots emptied.
void InitNodeTiming(SimulationState& s, int node);

// Age at plant time t: 0 before BirthTime, then t - BirthTime, held at
// EndTime - BirthTime from EndTime on (negative when EndTime < BirthTime).
double NodeAge(const PlantNode& node, double t);

// Every node's children in increasing node number, all of them: a node may
// have more children than its ten slots hold. Refilled for each frame, the
// lists keep their storage, so a warm frame allocates nothing.
class ChildLists {
 public:
  std::span<const int> Of(int node) const;

 private:
  friend void PreparePlantFrame(SimulationState& s, ChildLists& lists);
  std::vector<int> first_;  // node n's children are items_[first_[n] .. first_[n + 1])
  std::vector<int> items_;
  std::vector<int> filled_;  // working list: the next free item of each node
};

// NodeLength, PetioleLength and NodeDiameter from their sliders' mirrors;
// GrowthEndTime := Round(MainStemCount * NodeBirthRate) + NodeCount + 50;
// every node from 1 to NodeCount reset; then each node from 2 on appended to
// its parent's children. Parent 0 (or a number outside the table) puts a node
// in no list. The slots of a node take its first ten children and ChildCount
// counts those; the returned lists hold every child.
ChildLists PreparePlantFrame(SimulationState& s);
// The same into lists kept from an earlier frame.
void PreparePlantFrame(SimulationState& s, ChildLists& lists);

// NodeCount limited to the table.
int UsedNodeCount(const SimulationState& s);

#pragma once
// The sizes and angles of one node of the plant drawing, worked out from the
// node, its age and the live slider positions.
#include <optional>

#include "simulator/model/SimulationState.h"

// Reduce factors (slider / 100 raised to the node's Level) and growth factors
// (growth value at the node's age / 30).
struct NodeFactors {
  double dI = 0, dP = 0, dL = 0, dF = 0;  // diameter, leaf and flower reduce
  double lI = 0, lP = 0;                  // length reduce
  double gI = 0, gP = 0, gLL = 0, gLW = 0, gF = 0, gA = 0;
};

NodeFactors WorkOutNodeFactors(const SimulationState& s, int level, double age);

enum class SegmentRoutine { None, Internode, Petiole };

// The segment of a node by its Kind: 'A' and 'I' internodes, 'i' short
// internodes, 'P' petioles, 'p' short petioles. Another kind has no segment,
// no leaf offset and does not move its children.
struct NodeSegment {
  SegmentRoutine Routine = SegmentRoutine::None;
  double Length = 0;
  double Radius = 0;
  double LeafOffset = 0;   // 0.95 times the radius
  double ChildGrowth = 0;  // g of the children's shift of -0.075 * g
};

// Needs MaxLevel, NodeLength, PetioleLength and NodeDiameter of this frame.
NodeSegment WorkOutNodeSegment(const SimulationState& s, const PlantNode& node,
                               const NodeFactors& f);

// Turn of a child about z in its parent's frame, with the parent's bend
// (0.02 * the parent's age): internodes and apices bend away on the side of
// their own turn, petioles too but less PetioleBitAngle. None for a kind that
// is not turned.
std::optional<double> ChildTurnAngle(const PlantNode& child, double bend,
                                     float petioleBitAngle);

// The leaf's and the flower's scale factors (x, y, z).
struct OrganScale {
  double X = 0, Y = 0, Z = 0;
};
OrganScale LeafScale(const NodeFactors& f);
OrganScale FlowerScale(const NodeFactors& f);

/*
 * Works out a plant node's geometry. WorkOutNodeFactors turns slider positions and the six growth
 * curves at a given age into per-level factors. WorkOutNodeSegment, LeafScale and FlowerScale then
 * combine those factors with the state's sizes. ChildTurnAngle gives a child's turn with the bend
 * added away from zero.
 */
#include "simulator/model/NodeGeometry.h"

#include <cmath>

#include "simulator/model/NodeTiming.h"

namespace {

// A slider at 80 on level 2 gives 0.8^2 = 0.64. Level 0 always gives 1.
double Reduce(int sliderPosition, int level) { return std::pow(sliderPosition / 100.0, level); }

}  // namespace

NodeFactors WorkOutNodeFactors(const SimulationState& s, int level, double age) {
  const SliderMirrors& k = s.Sliders;
  NodeFactors f;
  f.dI = Reduce(k.TrackBar15, level);
  f.dP = Reduce(k.TrackBar16, level);
  f.dL = Reduce(k.TrackBar25, level);
  f.dF = Reduce(k.TrackBar26, level);
  f.lI = Reduce(k.TrackBar34, level);
  f.lP = Reduce(k.TrackBar35, level);
  // Growth values are divided by 30, so a growth of 15 gives a factor of 0.5.
  f.gI = GrowthValue(s.InternodeGrowth, age) / 30;
  f.gF = GrowthValue(s.FlowerGrowth, age) / 30;
  f.gP = GrowthValue(s.PetioleGrowth, age) / 30;
  f.gLL = GrowthValue(s.LeafLengthGrowth, age) / 30;
  f.gLW = GrowthValue(s.LeafWidthGrowth, age) / 30;
  f.gA = GrowthValue(s.ApexGrowth, age) / 30;
  return f;
}

// 'A' and 'I' share every formula except ChildGrowth. The lowercase kinds use the short ratio and
// diameter. Any other kind returns a default NodeSegment.
NodeSegment WorkOutNodeSegment(const SimulationState& s, const PlantNode& node,
                               const NodeFactors& f) {
  // Deeper segments are shorter: Level 1 is MaxLevel times as long as Level
  // MaxLevel at equal factors.
  const double m = s.MaxLevel;
  // With MaxLevel 4, a node on level 2 has its length multiplied by 4 / 2 = 2.
  const double l = node.Level;
  NodeSegment g;
  switch (node.Kind) {
    case 'A':
    case 'I':
      g.Routine = SegmentRoutine::Internode;
      g.Length = f.lI * s.NodeLength * f.gI * m / l;
      g.Radius = 0.1 * s.NodeDiameter * f.gI * f.dI;
      g.LeafOffset = 0.095 * s.NodeDiameter * f.gI * f.dI;
      g.ChildGrowth = node.Kind == 'A' ? f.gA : f.gI;
      break;
    case 'i':
      g.Routine = SegmentRoutine::Internode;
      g.Length = s.ShortInternodeRatio * s.NodeLength * f.gI * m / l;
      g.Radius = 0.1 * s.ShortInternodeDiameter * s.NodeDiameter * f.gI * f.dI;
      g.LeafOffset = 0.095 * s.ShortInternodeDiameter * s.NodeDiameter * f.gI * f.dI;
      g.ChildGrowth = f.gI;
      break;
    case 'P':
      g.Routine = SegmentRoutine::Petiole;
      g.Length = f.lP * s.PetioleLength * f.gP * m / l;
      g.Radius = 0.1 * s.NodeDiameter * f.gP * f.dP;
      g.LeafOffset = 0.095 * s.NodeDiameter * f.gP * f.dP;
      g.ChildGrowth = f.gP;
      break;
    case 'p':
      g.Routine = SegmentRoutine::Petiole;
      g.Length = s.ShortPetioleRatio * s.PetioleLength * f.gP * m / l;
      g.Radius = 0.1 * s.ShortPetioleDiameter * s.NodeDiameter * f.gP * f.dP;
      g.LeafOffset = 0.095 * s.ShortPetioleDiameter * s.NodeDiameter * f.gP * f.dP;
      g.ChildGrowth = f.gP;
      break;
    default:
      break;
  }
  return g;
}

std::optional<double> ChildTurnAngle(const PlantNode& child, double bend,
                                     float petioleBitAngle) {
  const double turn = child.Turn;
  switch (child.Kind) {
    case 'A':
    case 'I':
    case 'i':
      // Any turn that is not positive, 0 included, has the bend subtracted: turn 30 with bend 10
      // gives 40, and turn 0 gives -10.
      return turn > 0 ? turn + bend : turn - bend;
    case 'P':
    case 'p':
      // Petioles give back petioleBitAngle toward zero: turn 30, bend 10 and bit 5 give 35.
      return turn > 0 ? turn + bend - petioleBitAngle : turn - bend + petioleBitAngle;
    default:
      return std::nullopt;
  }
}

// The first and third scales follow leaf width, times 1.5 and 1.7; the second follows leaf length.
// All three are multiplied by dL.
OrganScale LeafScale(const NodeFactors& f) {
  return {1.5 * f.gLW * f.dL, f.gLL * f.dL, 1.7 * f.gLW * f.dL};
}

// Same shape as the leaf scale, with flower growth used for all three.
OrganScale FlowerScale(const NodeFactors& f) {
  return {1.5 * f.gF * f.dF, f.gF * f.dF, 1.7 * f.gF * f.dF};
}

/*
 * Draws the plant by walking it recursively from node 1. Each internode or petiole becomes a
 * quadric segment, and each leaf or flower becomes a surface. Each node and each child pushes its
 * own GL matrix, so every child inherits its parent's transform. DrawPlainPlant first refreshes
 * lengths and diameter from the sliders, resets each node's timing, and rebuilds the child slots
 * from the Parent links. DrawPlainNode then recomputes every factor at every node.
 */
#include "bench/PlainPlantDrawing.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "common/text/Text.h"
#include "tests/support/PlainSurfaces.h"
#include "tests/support/QuadricSegment.h"

namespace {

// A logistic curve rising from 0 toward 6 * (Top - Bottom), half way at age Tmid. With the bench
// curve (0, 30, 0.2, 20), age 20 gives 180 / 2 = 90, which callers divide by 30 to get 3.
double Growth(const GrowthCurve& c, double age) {
  return 6 * (c.Top - c.Bottom) / (1 + std::exp((c.Tmid - age) * c.Slope));
}

// Takes a slider position as a percentage raised to the level. Position 80 at level 2 gives 0.64,
// and position 100 gives 1 at every level.
double Reduce(int position, int level) { return std::pow(position / 100.0, level); }

void DrawSegment(const ColorTriple& color, double radius, double length) {
  const GLfloat material[4] = {color.R / 255.0f, color.G / 255.0f, color.B / 255.0f, 1};
  glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, material);
  DrawQuadricSegment(radius, length);
}

// Negative and positive turns each apply their own fixed set of three rotations, and a zero turn
// applies none. A positive roll adds a half turn about y on top.
void Orient(const PlantNode& node) {
  if (node.Turn < 0) {
    glRotatef(135, 1, 0, 0);
    glRotatef(-90, 0, 1, 0);
    glRotatef(135, 0, 0, 1);
  } else if (node.Turn > 0) {
    glRotatef(-60, 1, 0, 0);
    glRotatef(90, 0, 1, 0);
    glRotatef(60, 0, 0, 1);
  }
  if (node.Roll > 0) glRotatef(180, 0, 1, 0);
}

int DrawPlainNode(SimulationState& s, int n, double t, std::uint32_t (*clock)()) {
  int segments = 0;
  s.Random.Reseed(clock);
  glPushMatrix();
  PlantNode& node = s.Nodes[n];
  const int level = node.Level;
  const SliderMirrors& k = s.Sliders;
  const double dI = Reduce(k.TrackBar15, level), dP = Reduce(k.TrackBar16, level);
  const double dL = Reduce(k.TrackBar25, level), dF = Reduce(k.TrackBar26, level);
  const double lI = Reduce(k.TrackBar34, level), lP = Reduce(k.TrackBar35, level);

  // Clamps the age to the growth span. For example, with birth 5 and end 60: t = 3 gives 0, t = 20
  // gives 15, and t = 100 gives 55.
  if (t < node.BirthTime)
    node.Age = 0;
  else if (t < node.EndTime)
    node.Age = t - node.BirthTime;
  else
    node.Age = node.EndTime - node.BirthTime;

  const double gI = Growth(s.InternodeGrowth, node.Age) / 30;
  const double gF = Growth(s.FlowerGrowth, node.Age) / 30;
  const double gP = Growth(s.PetioleGrowth, node.Age) / 30;
  const double gLL = Growth(s.LeafLengthGrowth, node.Age) / 30;
  const double gLW = Growth(s.LeafWidthGrowth, node.Age) / 30;
  const double gA = Growth(s.ApexGrowth, node.Age) / 30;

  // Deeper nodes get shorter segments. With MaxLevel 13, level 1 is scaled by 13 and level 13 by
  // 1.
  const double depth = static_cast<double>(s.MaxLevel) / level;
  const double d = s.NodeDiameter;
  double length = 0, radius = 0, offset = 0, shift = 0;
  bool internode = false, segment = true;
  // 'A' and 'I' share one case, and only 'A' shifts its children by the apex curve. The lower-case
  // kinds scale by the short ratio and diameter. Any other kind draws no segment and leaves offset
  // and shift at 0.
  switch (node.Kind) {
    case 'A':
    case 'I':
      internode = true;
      length = lI * s.NodeLength * gI * depth;
      radius = 0.1 * d * gI * dI;
      offset = 0.095 * d * gI * dI;
      shift = node.Kind == 'A' ? gA : gI;
      break;
    case 'i':
      internode = true;
      length = s.ShortInternodeRatio * s.NodeLength * gI * depth;
      radius = 0.1 * s.ShortInternodeDiameter * d * gI * dI;
      offset = 0.095 * s.ShortInternodeDiameter * d * gI * dI;
      shift = gI;
      break;
    case 'P':
      length = lP * s.PetioleLength * gP * depth;
      radius = 0.1 * d * gP * dP;
      offset = 0.095 * d * gP * dP;
      shift = gP;
      break;
    case 'p':
      length = s.ShortPetioleRatio * s.PetioleLength * gP * depth;
      radius = 0.1 * s.ShortPetioleDiameter * d * gP * dP;
      offset = 0.095 * s.ShortPetioleDiameter * d * gP * dP;
      shift = gP;
      break;
    default:
      segment = false;
      break;
  }
  if (segment) {
    // The origin moves up by the segment's length before drawing. The leaf, flower and children
    // below all start from that moved origin.
    glTranslatef(0, static_cast<float>(length), 0);
    DrawSegment(s.ColorTable[internode ? InternodeColor : PetioleColor], radius, length);
    ++segments;
  }

  // A leaf wins over a flower when a node has both. Only the leaf is raised by the segment's
  // offset.
  if (node.HasLeaf) {
    Orient(node);
    glTranslatef(0, static_cast<float>(offset), 0);
    DrawPlainLeafSurface(s, 1.5 * gLW * dL, gLL * dL, 1.7 * gLW * dL);
  } else if (node.HasFlower) {
    Orient(node);
    DrawPlainFlowerSurface(s, 1.5 * gF * dF, gF * dF, 1.7 * gF * dF);
  }

  // The bend grows with age: at age 55 it adds 1.1 degrees, away from zero on the side the child
  // turns.
  const double bend = 0.02 * node.Age;
  // Child slots run from 1 to MaxChildren, and 0 marks an empty slot.
  for (int slot = 1; slot <= MaxChildren; ++slot) {
    const int c = node.Children[slot];
    if (c == 0) continue;
    glPushMatrix();
    glTranslatef(0, static_cast<float>(-0.075 * shift), 0);
    const PlantNode& child = s.Nodes[c];
    const double turn = child.Turn;
    bool turned = true;
    double angle = 0;
    switch (child.Kind) {
      case 'A':
      case 'I':
      case 'i':
        // A zero turn takes the negative branch, so it bends to -bend.
        angle = turn > 0 ? turn + bend : turn - bend;
        break;
      case 'P':
      case 'p':
        // For petioles, PetioleBitAngle pulls the bent angle back toward zero on either side.
        angle = turn > 0 ? turn + bend - s.PetioleBitAngle : turn - bend + s.PetioleBitAngle;
        break;
      default:
        turned = false;
        break;
    }
    if (turned) {
      glRotatef(static_cast<float>(angle), 0, 0, 1);
      glRotatef(child.Pitch, 0, 1, 0);
      glRotatef(child.Roll, 1, 0, 0);
    }
    // The inner push and pop keep each child's rotations from reaching its siblings. The segment
    // counts of the whole subtree add up here.
    segments += DrawPlainNode(s, c, t, clock);
    glPopMatrix();
  }
  glPopMatrix();
  return segments;
}

}  // namespace

int DrawPlainPlant(SimulationState& s, double t, std::uint32_t (*clock)()) {
  glPushMatrix();
  glScalef(s.PlantScale, s.PlantScale, s.PlantScale);
  glTranslatef(0, -5, 0);
  s.NodeLength = s.Sliders.TrackBar19 / 100.0;
  s.PetioleLength = s.Sliders.TrackBar22 / 100.0;
  s.NodeDiameter = s.Sliders.TrackBar20 / 10.0;
  // The end time is round-half-even(MainStemCount * NodeBirthRate) + NodeCount + 50, shared by
  // every node.
  s.GrowthEndTime = static_cast<std::int32_t>(
      text::RoundHalfEven(static_cast<long double>(s.MainStemCount) * s.NodeBirthRate) +
      s.NodeCount + 50);
  // Nodes beyond MaxNodes are neither reset nor drawn.
  const int count = s.NodeCount < MaxNodes ? s.NodeCount : MaxNodes;
  for (int n = 1; n <= count; ++n) {
    PlantNode& node = s.Nodes[n];
    // Birth time depends only on the level, so all nodes of one level start growing together.
    node.BirthTime = node.Level * s.NodeBirthRate + 3;
    node.EndTime = s.GrowthEndTime;
    node.Age = 0;
    // Clearing the slots first lets each frame rebuild them without doubling children from the
    // previous frame.
    node.Children.fill(0);
    node.ChildCount = 0;
  }
  // Node 1 is the root and is never anyone's child. Parents out of range are skipped. Children
  // fill the slots in node-number order, and any beyond MaxChildren are dropped.
  for (int n = 2; n <= count; ++n) {
    const int p = s.Nodes[n].Parent;
    if (p < 1 || p > count) continue;
    PlantNode& parent = s.Nodes[p];
    if (parent.ChildCount < MaxChildren) parent.Children[++parent.ChildCount] = n;
  }
  // With no nodes, nothing is drawn, but the matrix pushed above is still popped.
  const int segments = count >= 1 ? DrawPlainNode(s, 1, t, clock) : 0;
  glPopMatrix();
  return segments;
}

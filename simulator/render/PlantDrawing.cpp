/*
 * Draws the plant by recursing over the node tree from node 1. DrawPlant reads the GL model-view
 * matrix as the base of a CPU matrix stack, scales and lowers it, prepares the frame and calls
 * DrawNode. Each DrawNode pushes a frame and works out the node's age, factors and segment. It
 * then draws the segment if its ball is in view, then the leaf or flower, and then recurses into
 * each child under a pushed frame. GL's matrix is loaded from the stack's top just before each
 * drawing, so OpenGL's own stack does not grow with the tree.
 */
#include "simulator/render/PlantDrawing.h"

#include <GL/gl.h>

#include <algorithm>

#include "common/random/RandomGenerator.h"
#include "simulator/model/NodeGeometry.h"
#include "simulator/render/SegmentDrawing.h"
#include "simulator/render/SegmentMesh.h"
#include "simulator/render/SurfaceDrawing.h"

namespace {

// Replaces the GL matrix with the CPU top, so the matrix mode must be GL_MODELVIEW.
void LoadTop(const MatrixStack& matrices) { glLoadMatrixf(matrices.Top().data()); }

// A leaf's or flower's orientation on the node's own frame; Pitch plays no part.
void OrientOrgan(MatrixStack& matrices, const PlantNode& node) {
  // The sign of Turn picks one of two fixed orientations; a Turn of zero leaves the frame unturned
  // apart from the Roll flip.
  if (node.Turn < 0) {
    matrices.Rotate(135, 1, 0, 0);
    matrices.Rotate(-90, 0, 1, 0);
    matrices.Rotate(135, 0, 0, 1);
  } else if (node.Turn > 0) {
    matrices.Rotate(-60, 1, 0, 0);
    matrices.Rotate(90, 0, 1, 0);
    matrices.Rotate(60, 0, 0, 1);
  }
  if (node.Roll > 0) matrices.Rotate(180, 0, 1, 0);
}

// The segment reaches from the origin down the -y axis by its length; the
// ball around its middle holds it and its joint sphere.
Ball SegmentBall(const NodeSegment& segment) {
  // A negative length counts as zero; for example length 2 and radius 0.3 give centre (0,-1,0) and
  // radius 1.3.
  const float half = static_cast<float>(std::max(segment.Length, 0.0) / 2);
  return {0, -half, 0, half + static_cast<float>(segment.Radius)};
}

// The levels of detail of the segment: the cylinder's by its radius at its
// nearer end, the sphere's by its own.
SegmentDetail DetailOnScreen(const ScreenProjection& screen, const Matrix4& top,
                             const NodeSegment& segment) {
  const float radius = static_cast<float>(segment.Radius);
  const float atTop = RadiusOnScreen(screen, top, {0, 0, 0, radius});
  const float atBase =
      RadiusOnScreen(screen, top, {0, -static_cast<float>(segment.Length), 0, radius});
  // The cylinder takes the larger of its two ends' sizes. The stored pointer refers to the stack's
  // top, so it is valid only until the stack next grows.
  return {CylinderDetailLevel(std::max(atTop, atBase)), SphereDetailLevel(atTop), &top};
}

}  // namespace

void DrawNode(SimulationState& s, PlantFrameLists& lists, const ScreenProjection& screen, int n,
              double t, const ParentJoint& parent) {
  s.Random.Reseed(lists.Clock);
  MatrixStack& matrices = lists.Matrices;
  matrices.Push();
  PlantNode& node = s.Nodes[n];
  // Age is written back into the node table; the bend for the children below is taken from it.
  node.Age = NodeAge(node, t);
  const NodeFactors f = WorkOutNodeFactors(s, node.Level, node.Age);
  const NodeSegment segment = WorkOutNodeSegment(s, node, f);

  if (segment.Routine != SegmentRoutine::None) {
    // After this move the segment runs from the new origin back down -y, so the organs and
    // children start at its tip.
    matrices.Translate(0, static_cast<float>(segment.Length), 0);
    // A segment of zero radius, or one whose ball is wholly outside the view, is not drawn, but
    // the translation stays in force for what follows.
    if (segment.Radius > 0 && !OutsideView(screen, matrices.Top(), SegmentBall(segment))) {
      LoadTop(matrices);
      const SegmentBase base =
          ChildBaseHidden(parent, segment.Radius) ? SegmentBase::Hidden : SegmentBase::Open;
      const SegmentDetail detail = DetailOnScreen(screen, matrices.Top(), segment);
      if (segment.Routine == SegmentRoutine::Internode)
        DrawInternode(s, segment.Radius, segment.Length, base, detail);
      else
        DrawPetiole(s, segment.Radius, segment.Length, base, detail);
    }
  }

  // No push: the organ's orientation and offset stay in force for the children.
  if (node.HasLeaf) {
    // Leaf and flower exclude each other, so a node with both draws only the leaf.
    OrientOrgan(matrices, node);
    matrices.Translate(0, static_cast<float>(segment.LeafOffset), 0);
    LoadTop(matrices);
    const OrganScale scale = LeafScale(f);
    const SurfaceSent sent = DrawLeafSurface(s, screen, scale.X, scale.Y, scale.Z);
    lists.LeafTriangles += sent.Triangles;
    lists.SurfaceCalls += sent.Calls;
  } else if (node.HasFlower) {
    OrientOrgan(matrices, node);
    LoadTop(matrices);
    const OrganScale scale = FlowerScale(f);
    const SurfaceSent sent = DrawFlowerSurface(s, screen, scale.X, scale.Y, scale.Z, lists.Petals);
    lists.PetalTriangles += sent.Triangles;
    lists.SurfaceCalls += sent.Calls;
  }

  // The joint each child gets holds this segment's radius and length, a shift of 0.075 times
  // ChildGrowth, whether an organ sits at the tip, and the leaf offset when that organ is a leaf.
  const ParentJoint joint{segment.Radius, segment.Length, 0.075 * segment.ChildGrowth,
                          node.HasLeaf || node.HasFlower, node.HasLeaf ? segment.LeafOffset : 0};
  // For example, age 10 gives a bend of 0.2 for ChildTurnAngle.
  const double bend = 0.02 * node.Age;
  for (const int c : lists.Children.Of(n)) {
    matrices.Push();
    // The child starts the joint's shift back along -y in the current frame; for example
    // ChildGrowth 2 gives a shift of 0.15.
    matrices.Translate(0, static_cast<float>(-joint.Shift), 0);
    const PlantNode& child = s.Nodes[c];
    // Without a turn angle the child keeps this frame's direction, with no pitch and no roll.
    if (const auto turn = ChildTurnAngle(child, bend, s.PetioleBitAngle)) {
      matrices.Rotate(static_cast<float>(*turn), 0, 0, 1);
      matrices.Rotate(child.Pitch, 0, 1, 0);
      matrices.Rotate(child.Roll, 1, 0, 0);
    }
    DrawNode(s, lists, screen, c, t, joint);
    // Popping each child's frame lets every sibling start from the same parent frame.
    matrices.Pop();
  }
  // Undoes this node's own push, so the stack is left as the caller had it.
  matrices.Pop();
}

void DrawPlant(SimulationState& s, double t, PlantFrameLists& lists) {
  // The push and pop around the drawing restore the model-view matrix that LoadTop overwrites.
  glPushMatrix();
  Matrix4 view{};
  glGetFloatv(GL_MODELVIEW_MATRIX, view.data());
  MatrixStack& matrices = lists.Matrices;
  matrices.Reset(view);
  // The scale comes before the -5 translation, so the lowering is 5 plant units, which is 5 times
  // PlantScale in view units.
  matrices.Scale(s.PlantScale, s.PlantScale, s.PlantScale);
  matrices.Translate(0, -5, 0);
  PreparePlantFrame(s, lists.Children);
  // The counters are zeroed here, so they report this frame alone.
  lists.LeafTriangles = lists.PetalTriangles = lists.SurfaceCalls = 0;
  // Node 1 is the root, and a table with no used nodes draws nothing.
  if (UsedNodeCount(s) >= 1) DrawNode(s, lists, CurrentScreen(), 1, t);
  glPopMatrix();
}

void DrawPlant(SimulationState& s, double t) {
  // The lists are made fresh on each call, so this overload allocates every frame.
  PlantFrameLists lists;
  DrawPlant(s, t, lists);
}

#pragma once
// The plant at a plant time, drawn from the node table with the live slider
// positions.
//
// Expects the viewer's GL set-up (depth test, back-face culling, lighting,
// GL_NORMALIZE) and the matrix mode GL_MODELVIEW with the view transform
// loaded. However deep the plant, it uses no more than two entries of
// OpenGL's matrix stack beyond the caller's: the plant's matrices are kept on
// a MatrixStack and loaded for each organ. The model-view matrix and the
// stack are left as they were found.
#include <cstdint>

#include "common/random/RandomGenerator.h"
#include "simulator/model/NodeTiming.h"
#include "simulator/model/SegmentJoint.h"
#include "simulator/model/SimulationState.h"
#include "simulator/render/FlowerArrays.h"
#include "simulator/render/MatrixStack.h"
#include "simulator/render/ScreenSize.h"

// The clock the drawing re-seeds the random generator from at every node.
using PlantClock = std::uint32_t (*)();

// The working lists of the drawing. Kept by the viewer from frame to frame,
// so that a warm frame allocates nothing.
struct PlantFrameLists {
  ChildLists Children;
  MatrixStack Matrices{IdentityMatrix()};
  PlantClock Clock = MillisecondsSinceMidnightUtc;
  FlowerArrays Petals;
  // What the last frame sent of leaves and of petals, and the calls that
  // drew them.
  long long LeafTriangles = 0, PetalTriangles = 0, SurfaceCalls = 0;
};

// Prepares the node table for this frame (PreparePlantFrame) and draws the
// plant from node 1 scaled by PlantScale and lowered by 5 units. An empty
// table draws nothing. Re-seeds the random generator from lists.Clock at
// every node. Segments are tessellated, and grid-shaped leaves and petals
// meshed, by their size on screen (the current projection and viewport), and
// what lies wholly outside the view is not sent.
void DrawPlant(SimulationState& s, double t, PlantFrameLists& lists);
// The same with lists made for this frame alone.
void DrawPlant(SimulationState& s, double t);

// Node n and its subtree at plant time t, in the frame on top of
// lists.Matrices, which is left as it was, seen through `screen`, where
// `parent` tells what of the parent's segment surrounds the node's base. Sets
// the Age of every node drawn and adds to the triangle counts of `lists`.
void DrawNode(SimulationState& s, PlantFrameLists& lists, const ScreenProjection& screen, int n,
              double t, const ParentJoint& parent = {});

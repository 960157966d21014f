#pragma once
// The stem segments of the plant: a cylinder reaching from the current origin
// down the -y axis by its length, with a sphere at the origin, the joint at
// the segment's top. Drawn at the current model-view matrix, which is left as
// it was (one entry of the matrix stack is used meanwhile). Needs
// GL_NORMALIZE, since the shapes are scaled unit shapes. A segment of radius 0
// or below sends nothing, not even its colour; one of length 0 or below is
// its sphere alone.
#include "simulator/model/SimulationState.h"
#include "simulator/render/MatrixStack.h"

// Whether the segment's base can be seen. Most of the half of the joint
// sphere that lies inside a cylinder at least as long as the radius shows
// only through the base, and is left out when the base is hidden inside the
// parent.
enum class SegmentBase { Open, Hidden };

// The levels of SegmentMesh that the cylinder and the sphere are drawn at
// (0 is in full), and, when known, the current model-view matrix (a
// rotation, translation and uniform scale): then only the triangles whose
// outside faces the eye are sent, the ones back-face culling would keep.
struct SegmentDetail {
  int Cylinder = 0, Sphere = 0;
  const Matrix4* Modelview = nullptr;
};

// In the Internode colour of the colour table.
void DrawInternode(const SimulationState& s, double radius, double length,
                   SegmentBase base = SegmentBase::Open, SegmentDetail detail = {});
// In the Petiole colour.
void DrawPetiole(const SimulationState& s, double radius, double length,
                 SegmentBase base = SegmentBase::Open, SegmentDetail detail = {});

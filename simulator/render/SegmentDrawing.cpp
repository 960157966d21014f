#include "simulator/render/SegmentDrawing.h"

#include <GL/gl.h>

#include "simulator/render/Material.h"
#include "simulator/render/SegmentMesh.h"

namespace {

// The quadric's +z axis along the node's -y axis.
void TurnQuadricAxisDown() { glRotatef(90, 1, 0, 0); }

void DrawMesh(const UnitMesh& mesh, std::size_t indexCount) {
  glVertexPointer(3, GL_FLOAT, 0, mesh.Positions.data());
  glNormalPointer(GL_FLOAT, 0, mesh.Normals.data());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT,
                 mesh.Triangles.data());
}

// The unit shapes scaled. Vertex work is what bounds a software rasteriser:
// nothing for a cylinder of no length, nothing of the sphere that cannot show.
void DrawScaled(double radius, double length, SegmentBase base, SegmentDetail detail) {
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  if (length > 0) {
    glPushMatrix();
    TurnQuadricAxisDown();
    glScaled(radius, radius, length);
    const UnitMesh& cylinder = UnitCylinder(detail.Cylinder);
    DrawMesh(cylinder, cylinder.Triangles.size());
    glPopMatrix();
  }
  const UnitMesh& sphere = UnitSphere(detail.Sphere);
  glPushMatrix();
  TurnQuadricAxisDown();
  glScaled(radius, radius, radius);
  const bool halfHidden = base == SegmentBase::Hidden && length >= radius;
  DrawMesh(sphere, halfHidden ? sphere.OuterIndexCount : sphere.Triangles.size());
  glPopMatrix();
  glPopClientAttrib();
}

// A radius of 0 or below shows nothing, as quadrics refuse sizes below 0, and
// so does a cylinder of no length or less.
void DrawSegment(const ColorTriple& color, double radius, double length, SegmentBase base,
                 SegmentDetail detail) {
  if (!(radius > 0)) return;  // whatever is drawn next sets its own colour
  SetFrontColor(color);
  DrawScaled(radius, length, base, detail);
}

}  // namespace

void DrawInternode(const SimulationState& s, double radius, double length, SegmentBase base,
                   SegmentDetail detail) {
  DrawSegment(s.ColorTable[InternodeColor], radius, length, base, detail);
}

void DrawPetiole(const SimulationState& s, double radius, double length, SegmentBase base,
                 SegmentDetail detail) {
  DrawSegment(s.ColorTable[PetioleColor], radius, length, base, detail);
}

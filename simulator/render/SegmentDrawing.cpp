#include "simulator/render/SegmentDrawing.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "simulator/render/Material.h"

namespace {

void DrawSegment(const ColorTriple& color, double radius, double length) {
  SetFrontColor(color);
  GLUquadric* cylinder = gluNewQuadric();
  GLUquadric* sphere = gluNewQuadric();
  if (cylinder != nullptr && sphere != nullptr) {
    glPushMatrix();
    // The quadric's +z axis along the node's -y axis.
    glRotatef(90, 1, 0, 0);
    gluCylinder(cylinder, radius, radius, length, 32, 1);
    gluSphere(sphere, radius, 16, 16);
    glPopMatrix();
  }
  if (sphere != nullptr) gluDeleteQuadric(sphere);
  if (cylinder != nullptr) gluDeleteQuadric(cylinder);
}

}  // namespace

void DrawInternode(const SimulationState& s, double radius, double length) {
  DrawSegment(s.ColorTable[InternodeColor], radius, length);
}

void DrawPetiole(const SimulationState& s, double radius, double length) {
  DrawSegment(s.ColorTable[PetioleColor], radius, length);
}

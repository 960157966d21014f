#pragma once
// The plain way to draw one stem segment, kept as the reference that the
// drawing's own meshes are compared with: GLU quadrics made and deleted per
// segment, a cylinder of 32 slices down the segment and a 16 x 16 sphere at
// its base.
#include <GL/gl.h>
#include <GL/glu.h>

// GLU sends the cylinder and the sphere's bands between its two polar fans
// as quad strips: a primitives query counts each of these quads once, though
// it is two triangles on screen.
inline constexpr long long kQuadricSegmentQuads = 32 * 1 + 16 * (16 - 2);

inline void DrawQuadricSegment(double radius, double length) {
  GLUquadric* cylinder = gluNewQuadric();
  GLUquadric* sphere = gluNewQuadric();
  glPushMatrix();
  glRotatef(90, 1, 0, 0);
  gluCylinder(cylinder, radius, radius, length, 32, 1);
  gluSphere(sphere, radius, 16, 16);
  glPopMatrix();
  gluDeleteQuadric(sphere);
  gluDeleteQuadric(cylinder);
}

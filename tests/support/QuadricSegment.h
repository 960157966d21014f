#pragma once
// The plain way to draw one stem segment, kept as the reference that the
// drawing's own meshes are compared with: GLU quadrics made and deleted per
// segment, a cylinder of 32 slices down the segment and a 16 x 16 sphere at
// its base.
#include <GL/gl.h>
#include <GL/glu.h>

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

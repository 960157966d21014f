/*
 * Draws the ground as two polygons on the same four corners, with opposite winding and opposite
 * normals, and textures them when TextureOn is set.
 */
#include "simulator/render/GroundDrawing.h"

#include <GL/gl.h>

#include "simulator/render/Material.h"

namespace {

// Every corner sits at height -2.5, and the texture coordinates run from 0 to 8 across each 6-unit
// side.
void Corner(float s, float t, float x, float z) {
  glTexCoord2f(s, t);
  glVertex3f(x, -2.5f, z);
}

}  // namespace

void DrawGround(const SimulationState& s) {
  SetFrontColor(s.ColorTable[LandColor]);
  glPushMatrix();
  if (s.TextureOn) {
    glEnable(GL_TEXTURE_2D);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    glBindTexture(GL_TEXTURE_2D, s.GroundTexture);
  }
  glBegin(GL_POLYGON);
  glNormal3f(0, -1, 0);
  Corner(0, 0, 3, 3);
  Corner(0, 8, -3, 3);
  Corner(8, 8, -3, -3);
  Corner(8, 0, 3, -3);
  glEnd();
  glBegin(GL_POLYGON);
  // This face lists the corners in reverse order, so it faces the other way.
  glNormal3f(0, 1, 0);
  Corner(0, 0, 3, 3);
  Corner(8, 0, 3, -3);
  Corner(8, 8, -3, -3);
  Corner(0, 8, -3, 3);
  glEnd();
  glPopMatrix();
  glFlush();
  if (s.TextureOn) glDisable(GL_TEXTURE_2D);
}

/*
 * Draws three coloured axis lines reaching 3 units from the origin each way, and their white
 * letters at 3.2 units. Label places a letter at a raster position. Line sets the front material
 * and draws the segment, then sets the back material and draws it again in reverse.
 */
#include "simulator/render/AxesDrawing.h"

#include <GL/gl.h>

#include "simulator/render/Material.h"

namespace {

void Label(const BitmapFont& font, const char* letter, float x, float y, float z) {
  glPushMatrix();
  SetAmbientDiffuse(GL_FRONT, 1, 1, 1, 1);
  glRasterPos3f(x, y, z);
  font.PrintFontText(letter);
  glPopMatrix();
}

// The line from -to to `to`, then back with the back material.
void Line(float r, float g, float b, float x, float y, float z) {
  SetAmbientDiffuse(GL_FRONT, r, g, b, 1);
  glBegin(GL_LINES);
  glColor3f(r, g, b);
  glVertex3f(-x, -y, -z);
  glVertex3f(x, y, z);
  glEnd();
  SetAmbientDiffuse(GL_BACK, r, g, b, 1);
  glBegin(GL_LINES);
  glVertex3f(x, y, z);
  glVertex3f(-x, -y, -z);
  glEnd();
}

}  // namespace

void DrawAxes(const BitmapFont& font) {
  Label(font, "X", 3.2f, 0, 0);
  Label(font, "Y", 0, -3.2f, 0);
  Label(font, "Z", 0, 0, 3.2f);
  glPushMatrix();
  // The turn applies only to the lines, because the letters were placed before this push.
  glRotatef(90, 1, 0, 0);
  glLineWidth(1);
  Line(1, 0, 0, 3, 0, 0);
  Line(0, 1, 0, 0, 3, 0);
  Line(0, 0, 1, 0, 0, 3);
  glPopMatrix();
  glFlush();
}

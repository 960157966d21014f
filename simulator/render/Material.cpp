/*
 * Sets ambient and diffuse together with glMaterialfv; SetFrontColor scales the 0..255 table
 * components to 0..1.
 */
#include "simulator/render/Material.h"

#include <GL/gl.h>

void SetAmbientDiffuse(unsigned face, float r, float g, float b, float a) {
  const GLfloat color[4] = {r, g, b, a};
  glMaterialfv(face, GL_AMBIENT_AND_DIFFUSE, color);
}

void SetFrontColor(const ColorTriple& color) {
  SetAmbientDiffuse(GL_FRONT, color.R / 255.0f, color.G / 255.0f, color.B / 255.0f, 1.0f);
}

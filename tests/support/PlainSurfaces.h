#pragma once
// The plain way to draw the leaf and flower surfaces, kept as the reference
// that the batched drawing is compared with: every triangle in its own
// begin/end, every value sent one call at a time, a flush after each surface.
// It leaves out the triangles that the preparation left out, as the drawing
// does.
#include <GL/gl.h>

#include "simulator/model/SimulationState.h"
#include "simulator/model/SurfaceArrays.h"

namespace plain_surfaces {

inline void Material(const ColorTriple& c, float alpha, bool specular) {
  const GLfloat color[4] = {c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, alpha};
  glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, color);
  if (!specular) return;
  const GLfloat shine[4] = {0.7f, 0.7f, 0.7f, 1.0f};
  glMaterialfv(GL_FRONT, GL_SPECULAR, shine);
  glMaterialf(GL_FRONT, GL_SHININESS, 128);
}

inline void Corner(const ShapeDrawTables& s, const std::array<Point3D, MaxShapePoints + 1>& normals,
                   bool texture, int p, double sx, double sy, double sz) {
  const Point3D& n = normals[p];
  glNormal3f(-static_cast<float>(n.X), -static_cast<float>(n.Y), -static_cast<float>(n.Z));
  if (texture)
    glTexCoord2f(static_cast<float>((*s.TexCoords)[p].U), static_cast<float>((*s.TexCoords)[p].V));
  const FloatTriple v = ShapeVertex(s.Vertices[p], s.Size, sx, sy, sz, s.Divisor);
  glVertex3f(v.X, v.Y, v.Z);
}

// One pass: corners a, c, b with the front normals (and the texture
// coordinates when given), or a, b, c with the back normals.
inline void Pass(const ShapeDrawTables& s, bool front, bool texture, double sx, double sy,
                 double sz) {
  const int count = TrianglesLookedAt(s);
  for (int t = 1; t <= count; ++t) {
    if (!TriangleDrawn(s, t)) continue;
    const ByteTriangle& c = s.Triangles[t];
    glBegin(GL_TRIANGLES);
    if (front) {
      Corner(s, s.FrontNormals, texture, c.A, sx, sy, sz);
      Corner(s, s.FrontNormals, texture, c.C, sx, sy, sz);
      Corner(s, s.FrontNormals, texture, c.B, sx, sy, sz);
    } else {
      Corner(s, s.BackNormals, false, c.A, sx, sy, sz);
      Corner(s, s.BackNormals, false, c.B, sx, sy, sz);
      Corner(s, s.BackNormals, false, c.C, sx, sy, sz);
    }
    glEnd();
  }
}

}  // namespace plain_surfaces

inline void DrawPlainLeafSurface(SimulationState& s, double sx, double sy, double sz) {
  using namespace plain_surfaces;
  glEnable(GL_POLYGON_SMOOTH);
  glPushMatrix();
  if (s.TextureOn) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, LeafTextureName(s));
  }
  Material(s.ColorTable[FrontLeafColor], 1, true);
  const FloatTriple turns = LeafTurns(s.LeafAngle, s.Sliders.TrackBar30, s.Random);
  glRotatef(turns.X, 1, 0, 0);
  glRotatef(turns.Y, 0, 1, 0);
  glRotatef(turns.Z, 0, 0, 1);
  const ShapeDrawTables shape = LeafDrawTables(s);
  Pass(shape, true, s.TextureOn, sx, sy, sz);
  Material(s.ColorTable[BackLeafColor], 1, true);
  Pass(shape, false, false, sx, sy, sz);
  glPopMatrix();
  glFlush();
  if (s.TextureOn) glDisable(GL_TEXTURE_2D);
  glDisable(GL_POLYGON_SMOOTH);
}

inline void DrawPlainFlowerSurface(SimulationState& s, double sx, double sy, double sz) {
  using namespace plain_surfaces;
  glEnable(GL_POLYGON_SMOOTH);
  glPushMatrix();
  Material(s.ColorTable[FrontFlowerColor], 0.5f, true);
  const int petals = PetalsDrawn(s.PetalCount);
  const float step = petals >= 1 ? PetalStep(petals) : 0;
  glRotatef(s.FlowerAngle.X, 1, 0, 0);
  glRotatef(s.FlowerAngle.Y, 0, 1, 0);
  glRotatef(s.FlowerAngle.Z, 0, 0, 1);
  const ShapeDrawTables shape = FlowerDrawTables(s);
  for (int k = 0; k < petals; ++k) {
    Pass(shape, true, false, sx, sy, sz);
    glRotatef(step, 0, 1, 0);
  }
  Material(s.ColorTable[BackFlowerColor], 0.5f, false);
  for (int k = 0; k < petals; ++k) {
    Material(s.ColorTable[BackFlowerColor], 0.5f, false);
    Pass(shape, false, false, sx, sy, sz);
    glRotatef(step, 0, 1, 0);
  }
  glPopMatrix();
  glFlush();
  glDisable(GL_POLYGON_SMOOTH);
}

/*
 * Sets up the viewer's fixed OpenGL state once, then builds each frame's projection, cleared
 * buffers and model-view matrix from the shared SimulationState. InitGL sets the fixed state.
 * Reproject sets the projection and viewport for a panel size. ClearFrame and ApplyViewTransform
 * prepare each frame. Drawing must follow ApplyViewTransform, because that call replaces the
 * model-view matrix.
 */
#include "simulator/render/ViewSetup.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

// A w of 1 makes a positional light rather than a directional one. Both lights get the same
// colours, with a slightly green specular.
void SetUpLight(GLenum light, float x, float y, float z) {
  const GLfloat position[4] = {x, y, z, 1};
  const GLfloat ambient[4] = {0.1f, 0.1f, 0.1f, 1};
  const GLfloat diffuse[4] = {0.7f, 0.7f, 0.7f, 1};
  const GLfloat specular[4] = {0.5f, 0.6f, 0.5f, 1};
  glLightfv(light, GL_POSITION, position);
  glLightfv(light, GL_AMBIENT, ambient);
  glLightfv(light, GL_DIFFUSE, diffuse);
  glLightfv(light, GL_SPECULAR, specular);
  glEnable(light);
}

}  // namespace

void InitGL() {
  glMatrixMode(GL_PROJECTION);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_LIGHTING);
  SetUpLight(GL_LIGHT0, 1, 150, 1);
  SetUpLight(GL_LIGHT5, 150, 1, 1);
  glEnable(GL_AUTO_NORMAL);
  glEnable(GL_NORMALIZE);
  glMatrixMode(GL_PROJECTION);
}

void Reproject(double zoom, int width, int height) {
  // A height of 0 counts as 1, so the division stays finite: width 800 with height 0 gives an
  // aspect of 800.
  const double aspect = static_cast<double>(width) / (height < 1 ? 1 : height);
  glShadeModel(GL_SMOOTH);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(zoom, aspect, 0.1, 500);
  glMatrixMode(GL_MODELVIEW);
  glViewport(0, 0, width, height);
}

void ClearFrame(const SimulationState& s) {
  // The table holds 0 to 255 per channel, and OpenGL wants 0 to 1: 255 becomes 1.0 and 128 about
  // 0.5.
  const ColorTriple& c = s.ColorTable[BackGroundColor];
  glClearColor(c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ApplyViewTransform(const SimulationState& s) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(s.TranslationX, s.TranslationY, s.TranslationZ);
  glRotated(s.RotationX, 1, 0, 0);
  glRotated(s.RotationY, 0, 1, 0);
  glRotated(s.RotationZ, 0, 0, 1);
  // The mouse rotation is multiplied in last, so it acts on the vertices first: about x, then
  // about y, then the fixed rotations, then the translation.
  glRotatef(s.RotY + s.DragRotY, 0, 1, 0);
  glRotatef(s.RotX + s.DragRotX, 1, 0, 0);
}

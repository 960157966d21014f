/*
 * Draws the leaf view with the fixed-function OpenGL pipeline. InitGL sets projection, lighting
 * and depth state once; RenderLeafView clears and places the scene for each frame, then draws
 * axes, mesh and points in that order. Colours come from ViewSettings as 0 to 255 components and
 * are scaled to 0 to 1. Points are looked up by number in ControlPoints, counting from 1. Text
 * goes at a raster position and is printed by the bitmap font.
 */
#include "leafeditor/ui/LeafViewDrawing.h"

#include <GL/gl.h>

#include <cstddef>
#include <string>

#include "common/text/Text.h"
#include "leafeditor/model/PointDisplay.h"

namespace {

void Colour(const RGBColor& c) {
  glColor3f(static_cast<GLfloat>(c.R / 255.0), static_cast<GLfloat>(c.G / 255.0), static_cast<GLfloat>(c.B / 255.0));
}

void Vertex(const Point3D& p) { glVertex3d(p.X, p.Y, p.Z); }

// Unchecked; DrawLeaf screens each triangle with MeshTriangleDrawable before passing its point
// numbers here.
const Point3D& PointOf(const EditorState& s, int number) {
  return s.ControlPoints[static_cast<std::size_t>(number)];
}

void Label(const BitmapFont& font, GLfloat r, GLfloat g, GLfloat b, GLfloat x, GLfloat y, GLfloat z,
           const char* text) {
  glColor3f(r, g, b);
  glRasterPos3f(x, y, z);
  font.PrintFontText(text);
}

}  // namespace

void InitGL() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Half-width 0.1 at the near plane 0.3 gives about a 37 degree field of view; anything beyond 25
  // units from the eye is clipped.
  glFrustum(-0.1, 0.1, -0.1, 0.1, 0.3, 25.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  glShadeModel(GL_SMOOTH);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_LIGHTING);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);

  // Set while the model-view matrix is the identity: the light stays with the eye.
  const GLfloat position[] = {0, 0, 4, 1};
  const GLfloat ambient[] = {0.5f, 0.5f, 0.5f, 0.1f};
  const GLfloat diffuse[] = {0.5f, 0.5f, 0.5f, 1};
  const GLfloat specular[] = {0.5f, 0.5f, 0.5f, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
  glEnable(GL_LIGHT0);
  glEnable(GL_AUTO_NORMAL);
  glEnable(GL_NORMALIZE);
}

void RenderLeafView(const EditorState& s, const ViewSettings& v, int zoomPosition, const BitmapFont& font) {
  const RGBColor& bg = v.BackgroundColor;
  glClearColor(static_cast<GLfloat>(bg.R / 255.0), static_cast<GLfloat>(bg.G / 255.0),
               static_cast<GLfloat>(bg.B / 255.0), 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Translate first, then rotate, so the turn acts about the scene's origin and the leaf spins in
  // place in front of the eye; adding the drag in progress shows the turn while the button is
  // still held.
  glTranslated(0, 0, -ViewDistance(zoomPosition));
  glRotatef(v.RotY + v.DragRotY, 0, 1, 0);
  glRotatef(v.RotX + v.DragRotX, 1, 0, 0);

  if (v.ShowAxes) DrawAxes(v, font);
  DrawLeaf(s, v);
  DrawControlPoints(s, v, font);
}

void DrawAxes(const ViewSettings& v, const BitmapFont& font) {
  if (v.LeafAxisLabels) {
    Label(font, 1, 0, 0, -2.2f, 0, 0, "Left Edge");
    Label(font, 1, 0, 0, 2.2f, 0, 0, "Right Edge");
    Label(font, 0, 1, 0, 0, -2.2f, 0, "Bottom Edge");
    Label(font, 0, 1, 0, 0, 2.2f, 0, "Top Edge");
    Label(font, 0, 0, 1, 0, 0, 2.2f, "Front Leaf");
    Label(font, 0, 0, 1, 0, 0, -2.2f, "Back Leaf");
  } else {
    Label(font, 1, 0, 0, 2.2f, 0, 0, "X");
    Label(font, 0, 1, 0, 0, -2.2f, 0, "Y");  // at the negative end, unlike X and Z
    Label(font, 0, 0, 1, 0, 0, 2.2f, "Z");
  }
  glLineWidth(0.5f);
  glBegin(GL_LINES);
  glColor3f(1, 0, 0);
  glVertex3f(2, 0, 0);
  glVertex3f(-2, 0, 0);
  glColor3f(0, 1, 0);
  glVertex3f(0, 2, 0);
  glVertex3f(0, -2, 0);
  glColor3f(0, 0, 1);
  glVertex3f(0, 0, 2);
  glVertex3f(0, 0, -2);
  glEnd();
}

void DrawLeaf(const EditorState& s, const ViewSettings& v) {
  glLineWidth(0.5f);
  // One colour for the whole mesh: the fill colour in polygon mode, the line colour for outlines.
  Colour(v.PolygonMode ? v.LeafColor : v.LineColor);
  for (int t = 1; t <= s.NumTriangles; ++t) {
    // A chosen leaf may name points that it does not have.
    if (!MeshTriangleDrawable(s, t)) continue;
    const TriangleIndices& tri = s.MeshTriangles[static_cast<std::size_t>(t)];
    const Point3D& p1 = PointOf(s, tri.A);
    const Point3D& p2 = PointOf(s, tri.B);
    const Point3D& p3 = PointOf(s, tri.C);
    if (!v.PolygonMode) {
      glBegin(GL_LINE_LOOP);
      Vertex(p1);
      Vertex(p2);
      Vertex(p3);
      glEnd();
      continue;
    }
    glBegin(GL_TRIANGLES);
    if (v.UseNormals) {
      // (P2 - P1) x (P3 - P1), left unscaled: the drawing state normalises it.
      const double ux = p2.X - p1.X, uy = p2.Y - p1.Y, uz = p2.Z - p1.Z;
      const double wx = p3.X - p1.X, wy = p3.Y - p1.Y, wz = p3.Z - p1.Z;
      glNormal3d(uy * wz - uz * wy, uz * wx - ux * wz, ux * wy - uy * wx);
    }
    Vertex(p1);
    Vertex(p2);
    Vertex(p3);
    glEnd();
  }
}

void DrawControlPoints(const EditorState& s, const ViewSettings& v, const BitmapFont& font) {
  const int selected = SelectedPoint(s);
  glPointSize(5);
  glBegin(GL_POINTS);
  // All points share one GL_POINTS batch, and the selected point is emitted last so it lands on
  // top of its green copy.
  glColor3f(0, 1, 0);
  for (int m = 1; m <= s.NumPoints; ++m) Vertex(PointOf(s, m));
  glColor3f(1, 0, 0);
  Vertex(PointOf(s, selected));
  glEnd();

  if (!v.ShowPointNumbers) return;
  for (int m = 1; m <= s.NumPoints; ++m) {
    // Red for the selected point, magenta for the source point, the user's point colour for the
    // rest, in the order PointNumberColourOf ranks them.
    switch (PointNumberColourOf(s, m)) {
      case PointNumberColour::Selected:
        glColor3f(1, 0, 0);
        break;
      case PointNumberColour::Source:
        glColor3f(1, 0, 1);
        break;
      case PointNumberColour::Plain:
        Colour(v.PointColor);
        break;
    }
    const Point3D& p = PointOf(s, m);
    // The raster position goes through the current rotation, so each number follows its point
    // while the bitmap text stays upright on the screen.
    glRasterPos3d(p.X, p.Y, p.Z);
    font.PrintFontText(text::IntToStr(m).c_str());
  }
}

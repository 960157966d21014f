#include "simulator/render/SegmentDrawing.h"

#include "tests/simulator/render/RenderTestSupport.h"
#include "tests/support/QuadricSegment.h"

#include <iterator>

#include "simulator/render/SegmentMesh.h"

namespace {

// A segment drawn by the viewer's routine against the same segment
// tessellated by two quadrics, the way it is described.
class SegmentDrawingTest : public RenderTest {
 protected:
  // The segment's top 10 units in front of the eye, its axis tipped towards
  // the eye by `tilt` degrees (90: looking down on the top, -90: into the base).
  static void LoadSegmentFrame(float tilt) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, 0, -10);
    glRotatef(tilt, 1, 0, 0);
    glRotatef(20, 0, 0, 1);
  }

  Picture Ours(float tilt, double radius, double length, SegmentBase base) {
    ClearFrame(*s_);
    LoadSegmentFrame(tilt);
    DrawInternode(*s_, radius, length, base);
    return Read();
  }

  Picture Quadrics(float tilt, double radius, double length) {
    ClearFrame(*s_);
    LoadSegmentFrame(tilt);
    const ColorTriple& c = s_->ColorTable[InternodeColor];
    const GLfloat colour[4] = {c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, colour);
    DrawQuadricSegment(radius, length);
    return Read();
  }

};

// The scaled unit shapes give the quadrics' picture but for a few edge
// pixels, from every side, whether or not the base is hidden; what the
// hidden base allows to leave out never shows from outside, and what shows
// through an open base or beyond a short cylinder is still drawn.
TEST_F(SegmentDrawingTest, ScaledShapesLookLikeTheQuadricsFromEverySide) {
  struct Case {
    const char* name;
    float tilt;
    double radius, length;
    SegmentBase base;
  };
  const Case cases[] = {
      {"side", 10, 1, 3, SegmentBase::Open},
      {"side, base hidden", 10, 1, 3, SegmentBase::Hidden},
      {"top, base hidden", 75, 1, 3, SegmentBase::Hidden},
      {"steeply on the top rim, base hidden", 88, 1.5, 2, SegmentBase::Hidden},
      {"into the open base", -80, 1.5, 2, SegmentBase::Open},
      {"into a base said hidden, beyond a short cylinder", -60, 1.5, 1, SegmentBase::Hidden},
      {"no cylinder", -30, 1, 0, SegmentBase::Hidden},
      {"thin and long", 0, 0.1, 4, SegmentBase::Hidden},
  };
  for (const Case& c : cases) {
    const Picture expected = Quadrics(c.tilt, c.radius, c.length);
    const Picture actual = Ours(c.tilt, c.radius, c.length, c.base);
    const int covered = Covered(expected);
    EXPECT_GT(covered, 100) << c.name;
    EXPECT_LE(actual.DifferingPixels(expected), covered / 100 + 2) << c.name;
  }
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
}

// Sending only the triangles that face the eye gives the very picture that
// back-face culling gives, at every level of detail, from every side, and
// with the eye inside the cylinder, where nothing faces it.
TEST_F(SegmentDrawingTest, OnlyTheTrianglesFacingTheEyeGiveTheSamePicture) {
  struct View {
    const char* name;
    float tilt, distance;
    double radius, length;
  };
  const View views[] = {
      {"side", 10, 10, 1, 3},         {"top", 75, 10, 1, 3},
      {"into the base", -80, 10, 1.5, 2}, {"close to the joint", 30, 1.6, 1, 3},
      {"inside the cylinder", 0, 0, 1, 12},
  };
  for (const View& v : views)
    for (int level = 0; level < int(std::size(kCylinderTessellations)); ++level) {
      SCOPED_TRACE(::testing::Message() << v.name << ", level " << level);
      auto draw = [&](bool facingOnly) {
        ClearFrame(*s_);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0, 0, -v.distance);
        glRotatef(v.tilt, 1, 0, 0);
        glRotatef(20, 0, 0, 1);
        if (v.distance == 0) glTranslatef(0, 6, 0);  // the eye halfway down the axis
        Matrix4 modelview{};
        glGetFloatv(GL_MODELVIEW_MATRIX, modelview.data());
        SegmentDetail detail{level, level, facingOnly ? &modelview : nullptr};
        DrawInternode(*s_, v.radius, v.length, SegmentBase::Open, detail);
        return Read();
      };
      const Picture all = draw(false);
      EXPECT_EQ(draw(true).DifferingPixels(all), 0);
    }
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
}

// Through an open base the inside of the joint sphere shows: leaving it out
// there would leave a hole.
TEST_F(SegmentDrawingTest, AnOpenBaseShowsTheSphereInside) {
  const Picture expected = Quadrics(-80, 1.5, 2);
  const Picture open = Ours(-80, 1.5, 2, SegmentBase::Open);
  const Picture hidden = Ours(-80, 1.5, 2, SegmentBase::Hidden);
  EXPECT_GT(hidden.DifferingPixels(expected), 20 * (open.DifferingPixels(expected) + 5));
}

// Quadrics refuse sizes below 0: such a radius shows nothing, such a length
// leaves the sphere alone.
TEST_F(SegmentDrawingTest, SizesBelowZeroShowWhatTheQuadricsShow) {
  struct Case {
    double radius, length;
    bool shows;
  };
  const Case cases[] = {{-1, 3, false}, {-1, -3, false}, {1, -3, true}};
  for (const Case& c : cases) {
    const Picture expected = Quadrics(10, c.radius, c.length);
    EXPECT_EQ(Covered(expected) > 100, c.shows) << c.radius << " " << c.length;
    EXPECT_LE(Ours(10, c.radius, c.length, SegmentBase::Hidden).DifferingPixels(expected),
              Covered(expected) / 100 + 2)
        << c.radius << " " << c.length;
  }
}

// A segment of radius 0 sends nothing: no pixel, and the colour in force
// stays as it was.
TEST_F(SegmentDrawingTest, RadiusZeroSendsNothing) {
  const GLfloat marker[4] = {0.25f, 0.5f, 0.75f, 1};
  glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, marker);
  for (const double length : {3.0, 0.0}) {
    EXPECT_EQ(Covered(Ours(10, 0, length, SegmentBase::Open)), 0) << length;
    GLfloat after[4] = {};
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, after);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], marker[i]) << length << " " << i;
  }
}

// The routine leaves the model-view matrix, its stack and the client arrays
// as it found them.
TEST_F(SegmentDrawingTest, LeavesTheMatrixAndArraysAsItFoundThem) {
  LoadSegmentFrame(10);
  GLfloat before[16], after[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, before);
  GLint depthBefore = 0, depthAfter = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
  DrawPetiole(*s_, 1, 3, SegmentBase::Hidden);
  glGetFloatv(GL_MODELVIEW_MATRIX, after);
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(after[i], before[i]) << i;
  EXPECT_EQ(depthAfter, depthBefore);
  EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
}

}  // namespace

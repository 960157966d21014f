/*
 * Checks MatrixStack against OpenGL's fixed-function model-view matrix. The same translate, rotate
 * and scale sequence is applied to both, and the matrices are compared element by element after
 * each step, with OpenGL's read through glGetFloatv. Other cases check that Pop restores the
 * matrix under it, that the base level survives extra pops, that the stack grows past OpenGL's
 * limit, and that a rotation about a zero axis changes nothing.
 */
#include "simulator/render/MatrixStack.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/simulator/render/RenderTestSupport.h"

namespace {

class MatrixStackTest : public RenderTest {
 protected:
  static Matrix4 GlMatrix() {
    Matrix4 m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    return m;
  }

  // The tolerance is relative: 1e-5 times (1 + |gl|), so an entry of 14 allows 1.5e-4, while
  // entries near zero keep about 1e-5.
  static void ExpectSame(const Matrix4& ours, const Matrix4& gl, const std::string& what) {
    for (int i = 0; i < 16; ++i)
      EXPECT_NEAR(ours[i], gl[i], 1e-5 * (1 + std::fabs(gl[i]))) << what << ", element " << i;
  }
};

// One operation done both ways: on our stack and on OpenGL's.
struct Step {
  std::string name;
  std::function<void(MatrixStack&)> ours;
  std::function<void()> gl;
};

Step Translate(float x, float y, float z) {
  return {"translate", [=](MatrixStack& m) { m.Translate(x, y, z); },
          [=] { glTranslatef(x, y, z); }};
}
Step Rotate(float a, float x, float y, float z) {
  return {"rotate " + std::to_string(a), [=](MatrixStack& m) { m.Rotate(a, x, y, z); },
          [=] { glRotatef(a, x, y, z); }};
}
Step Scale(float x, float y, float z) {
  return {"scale", [=](MatrixStack& m) { m.Scale(x, y, z); }, [=] { glScalef(x, y, z); }};
}

TEST_F(MatrixStackTest, OperationsMatchOpenGLsOwn) {
  // The steps include an unnormalised axis (1, 2, 3), a negative scale and an angle of -720.5
  // degrees, so any difference from OpenGL in axis handling or large angles shows up.
  const std::vector<Step> steps = {
      Translate(0, -3, -14), Rotate(30, 1, 0, 0),   Rotate(-45, 0, 1, 0),
      Rotate(135, 0, 0, 1),  Scale(0.5f, 0.5f, 0.5f), Translate(0, -5, 0),
      Rotate(17, 1, 2, 3),   Rotate(90, 1, 0, 0),   Scale(1, -2, 3),
      Rotate(-720.5f, 0, 0, 2), Translate(1.25f, 2.5f, -0.75f)};
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  MatrixStack ours(IdentityMatrix());
  for (const Step& step : steps) {
    step.ours(ours);
    step.gl();
    ExpectSame(ours.Top(), GlMatrix(), "after " + step.name);
  }
}

TEST_F(MatrixStackTest, PushAndPopRestoreTheMatrixUnder) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(1, 2, 3);
  // Starting from OpenGL's translated matrix makes the base something other than the identity.
  MatrixStack ours(GlMatrix());
  const Matrix4 base = ours.Top();
  ours.Push();
  ours.Rotate(40, 0, 0, 1);
  const Matrix4 turned = ours.Top();
  ours.Push();
  ours.Translate(0, 5, 0);
  // Depth counts the base level, so two pushes give 3.
  EXPECT_EQ(ours.Depth(), 3u);
  ours.Pop();
  EXPECT_EQ(ours.Top(), turned);
  ours.Pop();
  EXPECT_EQ(ours.Top(), base);
  // The base matrix stays, however often it is popped.
  ours.Pop();
  ours.Pop();
  EXPECT_EQ(ours.Depth(), 1u);
  EXPECT_EQ(ours.Top(), base);
}

// Far deeper than OpenGL's 32 entries: each level turns and moves on from the
// last, as a chain of calls without pushes does on OpenGL's matrix.
TEST_F(MatrixStackTest, HoldsMatricesFarDeeperThanOpenGL) {
  GLint glDepth = 0;
  glGetIntegerv(GL_MAX_MODELVIEW_STACK_DEPTH, &glDepth);
  // Four times OpenGL's maximum, for example 128 levels when that maximum is 32.
  const int levels = 4 * glDepth;
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  MatrixStack ours(IdentityMatrix());
  std::vector<Matrix4> expected;
  for (int level = 0; level < levels; ++level) {
    ours.Push();
    ours.Translate(0, 0.1f, 0);
    ours.Rotate(3, 0, 0, 1);
    glTranslatef(0, 0.1f, 0);
    glRotatef(3, 0, 0, 1);
    expected.push_back(GlMatrix());
    ExpectSame(ours.Top(), expected.back(), "level " + std::to_string(level));
  }
  EXPECT_EQ(ours.Depth(), static_cast<std::size_t>(levels + 1));
  // Each pop must give back the matrix recorded one push earlier, down to expected[0]; the final
  // pop returns to the identity base.
  for (int level = levels - 1; level > 0; --level) {
    ours.Pop();
    ExpectSame(ours.Top(), expected[level - 1], "back at level " + std::to_string(level - 1));
  }
  ours.Pop();
  EXPECT_EQ(ours.Top(), IdentityMatrix());
}

TEST_F(MatrixStackTest, RotationWithoutAnAxisTurnsNothing) {
  MatrixStack ours(IdentityMatrix());
  ours.Translate(1, 2, 3);
  const Matrix4 before = ours.Top();
  // The result must be exactly equal, not merely near, to the translated matrix.
  ours.Rotate(45, 0, 0, 0);
  EXPECT_EQ(ours.Top(), before);
}

}  // namespace

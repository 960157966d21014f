/*
 * Checks the screen-size helpers against brute force. A ball's picture is measured by projecting
 * points all over its surface through a gluPerspective-style matrix. RadiusOnScreen must never
 * fall below that measure, and must stay within a per-case factor of it. Separate cases pin down
 * when kReachesTheEye is returned, and which balls OutsideView calls wholly outside the view,
 * including through a scaled model-view.
 */
#include "simulator/render/ScreenSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The projection of gluPerspective(fovy, aspect, near, far).
Matrix4 Perspective(double fovy, double aspect, double nearPlane, double farPlane) {
  // fovy is in degrees, so fovy x pi / 360 is half the field in radians and f is its cotangent.
  // The entries are column-major, as OpenGL stores them, so p[11] = -1 puts -z of the eye point
  // into w.
  const double f = 1 / std::tan(fovy * std::numbers::pi / 360);
  Matrix4 p{};
  p[0] = static_cast<float>(f / aspect);
  p[5] = static_cast<float>(f);
  p[10] = static_cast<float>((farPlane + nearPlane) / (nearPlane - farPlane));
  p[11] = -1;
  p[14] = static_cast<float>(2 * farPlane * nearPlane / (nearPlane - farPlane));
  return p;
}

// A 51-degree vertical field on 1024 x 768, with near 0.1 and far 500. At depth 10 the view
// reaches about 4.77 units up (10 x tan 25.5 degrees) and about 6.36 units to the side (times
// 4/3).
ScreenProjection Screen() { return {Perspective(51, 1024.0 / 768, 0.1, 500), 1024, 768}; }

// Half the larger side of the box that the ball's picture fills, found by
// projecting points all over its surface.
double PictureHalfSize(const ScreenProjection& screen, const Matrix4& mv, const Ball& b) {
  const Matrix4& p = screen.Projection;
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  // Samples 91 x 180 points at 2-degree steps in both angles; theta 0 and 180 degrees are the
  // poles.
  for (int i = 0; i <= 90; ++i)
    for (int j = 0; j < 180; ++j) {
      const double theta = std::numbers::pi * i / 90, phi = 2 * std::numbers::pi * j / 180;
      const double x = b.X + b.Radius * std::sin(theta) * std::cos(phi);
      const double y = b.Y + b.Radius * std::sin(theta) * std::sin(phi);
      const double z = b.Z + b.Radius * std::cos(theta);
      double e[4];
      // Column-major products: eye coordinates e = mv x point, then clip coordinates c = p x e.
      for (int r = 0; r < 4; ++r) e[r] = mv[r] * x + mv[4 + r] * y + mv[8 + r] * z + mv[12 + r];
      double c[4];
      for (int r = 0; r < 4; ++r)
        c[r] = p[r] * e[0] + p[4 + r] * e[1] + p[8 + r] * e[2] + p[12 + r] * e[3];
      // Dividing by w gives normalized coordinates in -1..1. Multiplied by half the width or
      // height, these become pixels from the screen centre, the unit in which RadiusOnScreen is
      // compared.
      const double px = c[0] / c[3] * screen.Width / 2, py = c[1] / c[3] * screen.Height / 2;
      minX = std::min(minX, px), maxX = std::max(maxX, px);
      minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
  return std::max(maxX - minX, maxY - minY) / 2;
}

// Rotate and scale act on points before the translate. A ball is scaled by scale, turned by turn
// degrees about (0.3, 1, 0.2), then moved to (x, y, z).
Matrix4 Placed(float scale, float turn, float x, float y, float z) {
  MatrixStack m(IdentityMatrix());
  m.Translate(x, y, z);
  m.Rotate(turn, 0.3f, 1, 0.2f);
  m.Scale(scale, scale, scale);
  return m.Top();
}

// The bound is never below what the ball covers, wherever it stands in the
// view, and not far above it, so that detail is not spent for nothing.
TEST(ScreenSize, RadiusOnScreenBoundsThePictureOfTheBall) {
  struct Case {
    const char* name;
    Matrix4 modelview;
    Ball ball;
    double mostOver;  // the bound over what is covered
  };
  // The tolerance is looser off-centre (2) and close to the eye (4), where a ball's perspective
  // picture stretches beyond the circle of its radius.
  const Case cases[] = {
      {"ahead", IdentityMatrix(), {0, 0, -10, 1}, 1.2},
      {"small and far", IdentityMatrix(), {0, 0, -200, 0.05f}, 1.2},
      {"near the corner", IdentityMatrix(), {5.5f, 4, -10, 0.5f}, 2},
      {"scaled and turned", Placed(0.1f, 40, 0, -3, -14), {3, 20, 1, 2}, 1.2},
      {"close to the eye", IdentityMatrix(), {0, 0, -1.2f, 1}, 4},
  };
  const ScreenProjection screen = Screen();
  for (const Case& c : cases) {
    const double covered = PictureHalfSize(screen, c.modelview, c.ball);
    const float bound = RadiusOnScreen(screen, c.modelview, c.ball);
    EXPECT_GE(bound, covered) << c.name;
    EXPECT_LE(bound, c.mostOver * covered) << c.name;
  }
}

TEST(ScreenSize, ABallReachingTheEyeCountsAsLarge) {
  const ScreenProjection screen = Screen();
  // The first ball, radius 1.5 around a centre 1 unit ahead, encloses the eye; the second lies
  // behind it. Both yield kReachesTheEye rather than a size.
  EXPECT_EQ(RadiusOnScreen(screen, IdentityMatrix(), {0, 0, -1, 1.5f}), kReachesTheEye);
  EXPECT_EQ(RadiusOnScreen(screen, IdentityMatrix(), {0, 0, 5, 1}), kReachesTheEye);
}

TEST(ScreenSize, OnlyWhatLiesWhollyOutsideTheViewIsOutside) {
  struct Case {
    const char* name;
    Ball ball;
    bool outside;
  };
  // Across the left edge: at depth 10 the view's edge lies near x = -6.36, so the centre at -6.4
  // is just outside while its radius 1 reaches back in. The near-plane ball spans depths 0.04 to
  // 0.06, all nearer than 0.1.
  const Case cases[] = {
      {"ahead", {0, 0, -10, 1}, false},
      {"behind the eye", {0, 0, 10, 1}, true},
      {"left of the view", {-20, 0, -10, 1}, true},
      {"above the view", {0, 20, -10, 1}, true},
      {"across the left edge", {-6.4f, 0, -10, 1}, false},
      {"beyond the far plane", {0, 0, -600, 1}, true},
      {"between the eye and the near plane", {0, 0, -0.05f, 0.01f}, true},
  };
  const ScreenProjection screen = Screen();
  for (const Case& c : cases)
    EXPECT_EQ(OutsideView(screen, Placed(1, 0, 0, 0, 0), c.ball), c.outside) << c.name;
  // Through a plant's scaled frame: 1000 units are 100 in the eye's.
  const Matrix4 plant = Placed(0.1f, 0, 0, -3, -14);
  // The plant frame puts its origin at (0, -3, -14), inside a view whose half height there is
  // about 6.7. x = 1000 becomes 100 eye units across, far past the edge.
  EXPECT_FALSE(OutsideView(screen, plant, {0, 0, 0, 1}));
  EXPECT_TRUE(OutsideView(screen, plant, {1000, 0, 0, 1}));
}

}  // namespace

/*
 * Works on bounding balls on the CPU. InEyeSpace moves a ball's centre into eye space and scales
 * its radius by the model-view's longest axis. RadiusOnScreen and OutsideView then apply rows of
 * the projection to that eye-space ball. CurrentScreen reads the projection matrix and viewport
 * from GL for both of them.
 */
#include "simulator/render/ScreenSize.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

struct ViewPoint {
  float X, Y, Z, Radius;
};

// The ball in eye coordinates; the radius scaled by the matrix's longest axis.
ViewPoint InEyeSpace(const Matrix4& m, const Ball& b) {
  // The longest column is used, so that even a non-uniform scale gives a radius that covers the
  // ball.
  const float scale = std::sqrt(std::max({m[0] * m[0] + m[1] * m[1] + m[2] * m[2],
                                          m[4] * m[4] + m[5] * m[5] + m[6] * m[6],
                                          m[8] * m[8] + m[9] * m[9] + m[10] * m[10]}));
  return {m[0] * b.X + m[4] * b.Y + m[8] * b.Z + m[12],
          m[1] * b.X + m[5] * b.Y + m[9] * b.Z + m[13],
          m[2] * b.X + m[6] * b.Y + m[10] * b.Z + m[14], b.Radius * scale};
}

float Row(const Matrix4& p, int row, const ViewPoint& v) {
  return p[row] * v.X + p[4 + row] * v.Y + p[8 + row] * v.Z + p[12 + row];
}

float RowLength(const Matrix4& p, int row) {
  return std::sqrt(p[row] * p[row] + p[4 + row] * p[4 + row] + p[8 + row] * p[8 + row]);
}

}  // namespace

float RadiusOnScreen(const ScreenProjection& screen, const Matrix4& modelview, const Ball& ball) {
  const Matrix4& p = screen.Projection;
  const ViewPoint v = InEyeSpace(modelview, ball);
  const float w = Row(p, 3, v);
  // This is w at the ball's nearest point: the centre's w minus the radius times the length of the
  // w row's xyz part.
  const float nearestW = w - v.Radius * RowLength(p, 3);
  // The test is written with ! so that a NaN also returns kReachesTheEye; the 1e-3 margin rejects
  // balls that almost touch the eye plane.
  if (!(nearestW > 1e-3f * std::max(1.0f, std::abs(w)))) return kReachesTheEye;
  const float pixelsPerUnit =
      std::max(RowLength(p, 0) * screen.Width, RowLength(p, 1) * screen.Height) / 2;
  // Off the axis of view a ball's picture stretches, by at most the square
  // of the distance over the depth.
  const float ex = v.X / w, ey = v.Y / w;
  const float stretch = 1 + ex * ex + ey * ey;
  // For example, radius 1, 500 pixels per unit, nearest w of 10 and a centred ball give 50 pixels.
  return v.Radius * pixelsPerUnit * stretch / nearestW;
}

bool OutsideView(const ScreenProjection& screen, const Matrix4& modelview, const Ball& ball) {
  const Matrix4& p = screen.Projection;
  const ViewPoint v = InEyeSpace(modelview, ball);
  const float w = Row(p, 3, v);
  for (int axis = 0; axis < 3; ++axis) {
    const float c = Row(p, axis, v);
    // The planes w + c = 0 and w - c = 0, as distances in eye space.
    for (const float sign : {1.0f, -1.0f}) {
      // Each plane is row 3 plus or minus the axis row. The ball is culled only when its whole
      // radius lies on the outer side of one of the six planes.
      float nx = p[3] + sign * p[axis], ny = p[7] + sign * p[4 + axis],
            nz = p[11] + sign * p[8 + axis];
      const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
      // A plane with no xyz part gives no distance, so it is skipped.
      if (length == 0) continue;
      if ((w + sign * c) / length < -v.Radius) return true;
    }
  }
  return false;
}

ScreenProjection CurrentScreen() {
  ScreenProjection screen;
  glGetFloatv(GL_PROJECTION_MATRIX, screen.Projection.data());
  // Starts from 1 x 1, which stays the size if the query writes nothing.
  GLint viewport[4] = {0, 0, 1, 1};
  glGetIntegerv(GL_VIEWPORT, viewport);
  screen.Width = static_cast<float>(viewport[2]);
  screen.Height = static_cast<float>(viewport[3]);
  return screen;
}

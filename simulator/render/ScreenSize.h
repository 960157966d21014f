#pragma once
// How large a part of the plant shows on screen, worked out on the CPU from
// the projection, the viewport and the part's model-view matrix, so that the
// drawing can choose how finely to tessellate it.
#include <limits>

#include "simulator/render/MatrixStack.h"

struct ScreenProjection {
  Matrix4 Projection = IdentityMatrix();
  float Width = 1, Height = 1;  // viewport, pixels
};

// A ball of `radius` around `centre`, both in the coordinates of `modelview`
// (a rotation, translation and uniform scale, as the plant's matrices are).
struct Ball {
  float X = 0, Y = 0, Z = 0;
  float Radius = 0;
};

inline constexpr float kReachesTheEye = std::numeric_limits<float>::infinity();

// An upper bound of the ball's radius on screen in pixels; kReachesTheEye
// when the ball comes near the eye or behind it.
float RadiusOnScreen(const ScreenProjection& screen, const Matrix4& modelview, const Ball& ball);

// The projection and viewport in force.
ScreenProjection CurrentScreen();

// True only when the ball lies wholly outside the view volume.
bool OutsideView(const ScreenProjection& screen, const Matrix4& modelview, const Ball& ball);

#pragma once
// Which triangles of a leaf or petal can show, worked out on the CPU: with
// back-face culling only one of each triangle's two windings faces the eye,
// and a triangle wholly outside the view shows in neither. Sending only those
// gives the same picture for half the triangles.
#include <array>
#include <cstdint>

#include "simulator/model/SurfaceArrays.h"
#include "simulator/render/MatrixStack.h"
#include "simulator/render/ScreenSize.h"

// The first FrontCount and BackCount corners are set; the rest are left
// uninitialised, as every leaf and petal drawn fills one.
struct FacingCorners {
  std::array<std::uint8_t, 3 * MaxShapeTriangles> Front, Back;
  int FrontCount = 0, BackCount = 0;
};

// The highest point number that a triangle of `a` names.
int HighestPoint(const SurfaceArrays& a);

// Splits the triangles of `a` by the winding that faces the eye under
// `clip` (projection times model-view). A triangle whose facing is in doubt
// (nearly edge-on, or reaching behind the eye) is kept in both passes, so
// that OpenGL decides as it would for the whole surface.
void SplitByFacing(const SurfaceArrays& a, const Matrix4& clip, FacingCorners& out);

// The most pixels that a drawn unit at a point of `a`'s triangles shows on a
// viewport of width x height under `clip`, in any direction; kReachesTheEye
// when one of them lies near or behind the eye.
float SurfacePixelsPerUnit(const SurfaceArrays& a, const Matrix4& clip, float width,
                           float height);

/*
 * Checks that SplitByFacing sorts a one-triangle surface into a front list, a back list, both or
 * neither, as seen through a fixed perspective. Each case builds a SurfaceArrays with the triangle
 * at points 1 to 3 and the back and front corner orders already filled. It then splits the
 * triangle and compares each output list, cut to its count, with the expected corners or with an
 * empty list.
 */
#include "simulator/render/SurfaceFacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Corner {
  float x, y, z;
};

// One triangle a, b, c of points 1, 2, 3, as the fill lays it out.
SurfaceArrays OneTriangle(Corner a, Corner b, Corner c) {
  // Point p takes Vertices[3p] to [3p+2], so point 0 stays as SurfaceArrays leaves it and the
  // corners are points 1, 2 and 3.
  SurfaceArrays s;
  const Corner corners[] = {a, b, c};
  for (int p = 1; p <= 3; ++p) {
    s.Vertices[3 * p] = corners[p - 1].x;
    s.Vertices[3 * p + 1] = corners[p - 1].y;
    s.Vertices[3 * p + 2] = corners[p - 1].z;
  }
  s.BackCorners[0] = 1, s.BackCorners[1] = 2, s.BackCorners[2] = 3;
  // The front order is the back order with the last two corners swapped, so each pass gets the
  // opposite winding.
  s.FrontCorners[0] = 1, s.FrontCorners[1] = 3, s.FrontCorners[2] = 2;
  s.CornerCount = 3;
  return s;
}

// A perspective looking down -z, as the viewer's.
Matrix4 Looking() {
  // Laid out column by column as OpenGL takes it: p[11] = -1 makes clip w = -z, so a point at z =
  // -5 has w = 5 and screen x = 2x / 5.
  Matrix4 p{};
  p[0] = p[5] = 2;
  p[10] = -1.0004f;
  p[11] = -1;
  p[14] = -0.2f;
  return p;
}

std::vector<std::uint8_t> Corners(const std::array<std::uint8_t, 3 * MaxShapeTriangles>& list,
                                  int count) {
  // Only the first count entries are compared, so whatever the array holds past them cannot change
  // the result.
  return {list.begin(), list.begin() + count};
}

TEST(SurfaceFacing, EachTriangleGoesToThePassWhoseWindingFacesTheEye) {
  struct Case {
    const char* name;
    Corner a, b, c;
    bool front, back;
  };
  // With screen x = 2x / 5 at z = -5, the last case spans x from 0.8 to 1.6 and still lands in the
  // back pass. The case at x 30 spans 12 to 12.4 and lands in neither.
  const Case cases[] = {
      {"a, b, c counter-clockwise seen from the eye", {0, 0, -5}, {1, 0, -5}, {0, 1, -5}, false, true},
      {"a, b, c clockwise", {0, 0, -5}, {0, 1, -5}, {1, 0, -5}, true, false},
      {"edge-on: OpenGL decides", {0, 0, -5}, {0, 0, -6}, {0, 1, -5.5f}, true, true},
      {"reaching behind the eye", {0, 0, -5}, {1, 0, 5}, {0, 1, -5}, true, true},
      {"wholly right of the view", {30, 0, -5}, {31, 0, -5}, {30, 1, -5}, false, false},
      {"across the edge of the view", {2, 0, -5}, {4, 0, -5}, {2, 1, -5}, false, true},
  };
  for (const Case& c : cases) {
    const SurfaceArrays s = OneTriangle(c.a, c.b, c.c);
    FacingCorners f;
    SplitByFacing(s, Looking(), f);
    const std::vector<std::uint8_t> none, front{1, 3, 2}, back{1, 2, 3};
    EXPECT_EQ(Corners(f.Front, f.FrontCount), c.front ? front : none) << c.name;
    EXPECT_EQ(Corners(f.Back, f.BackCount), c.back ? back : none) << c.name;
  }
}

}  // namespace

#include "simulator/render/SurfaceFacing.h"

#include <algorithm>
#include <cmath>

namespace {

struct ClipPoint {
  float X, Y, W;
};

// Bits of the clip planes a point lies beyond: x < -w, x > w, y < -w, y > w.
unsigned Outside(const ClipPoint& p) {
  return (p.X < -p.W ? 1u : 0u) | (p.X > p.W ? 2u : 0u) | (p.Y < -p.W ? 4u : 0u) |
         (p.Y > p.W ? 8u : 0u);
}

// Relative size below which an area's sign is left to OpenGL, well above the
// rounding of its own fixed-point rasteriser.
constexpr float kDoubtfulArea = 1e-4f;

ClipPoint Project(const SurfaceArrays& a, const Matrix4& m, int p) {
  const float x = a.Vertices[3 * p], y = a.Vertices[3 * p + 1], z = a.Vertices[3 * p + 2];
  return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
          m[3] * x + m[7] * y + m[11] * z + m[15]};
}

}  // namespace

int HighestPoint(const SurfaceArrays& a) {
  int highest = 0;
  for (int k = 0; k < a.CornerCount; ++k) highest = std::max<int>(highest, a.BackCorners[k]);
  return highest;
}

void SplitByFacing(const SurfaceArrays& a, const Matrix4& m, FacingCorners& out) {
  out.FrontCount = out.BackCount = 0;
  const int highest = HighestPoint(a);
  std::array<ClipPoint, MaxShapePoints + 1> points;
  for (int p = 1; p <= highest; ++p) points[p] = Project(a, m, p);
  auto keepFront = [&](int k) {
    std::copy_n(a.FrontCorners.begin() + k, 3, out.Front.begin() + out.FrontCount);
    out.FrontCount += 3;
  };
  auto keepBack = [&](int k) {
    std::copy_n(a.BackCorners.begin() + k, 3, out.Back.begin() + out.BackCount);
    out.BackCount += 3;
  };
  for (int k = 0; k < a.CornerCount; k += 3) {
    // Back corners run a, b, c; the front pass sends a, c, b.
    const ClipPoint& pa = points[a.BackCorners[k]];
    const ClipPoint& pb = points[a.BackCorners[k + 1]];
    const ClipPoint& pc = points[a.BackCorners[k + 2]];
    if (Outside(pa) & Outside(pb) & Outside(pc)) continue;
    if (!(pa.W > 0 && pb.W > 0 && pc.W > 0)) {
      keepFront(k);
      keepBack(k);
      continue;
    }
    const float ax = pa.X / pa.W, ay = pa.Y / pa.W;
    const float ux = pb.X / pb.W - ax, uy = pb.Y / pb.W - ay;
    const float vx = pc.X / pc.W - ax, vy = pc.Y / pc.W - ay;
    const float area = ux * vy - vx * uy;  // > 0: a, b, c turns counter-clockwise
    const float extent = std::abs(ux) + std::abs(vx) + std::abs(uy) + std::abs(vy);
    if (std::abs(area) <= kDoubtfulArea * extent) {
      keepFront(k);
      keepBack(k);
    } else if (area > 0) {
      keepBack(k);
    } else {
      keepFront(k);
    }
  }
}

float SurfacePixelsPerUnit(const SurfaceArrays& a, const Matrix4& m, float width,
                           float height) {
  const auto rowLength = [&m](int row) {
    return std::sqrt(m[row] * m[row] + m[4 + row] * m[4 + row] + m[8 + row] * m[8 + row]);
  };
  const float x = rowLength(0), y = rowLength(1), w = rowLength(3);
  const int highest = HighestPoint(a);
  float most = 0;
  for (int p = 1; p <= highest; ++p) {
    const ClipPoint c = Project(a, m, p);
    // Near the eye a size means nothing; the full mesh serves there.
    if (!(c.W > 1e-6f)) return kReachesTheEye;
    // The screen position x / w moves by at most (|dx| + |x / w| |dw|) / w.
    const float across = (x + std::abs(c.X / c.W) * w) * width;
    const float up = (y + std::abs(c.Y / c.W) * w) * height;
    most = std::max(most, std::max(across, up) / (2 * c.W));
  }
  return most;
}

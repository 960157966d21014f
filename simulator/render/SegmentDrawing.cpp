#include "simulator/render/SegmentDrawing.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "simulator/render/Material.h"
#include "simulator/render/SegmentMesh.h"

namespace {

// The quadric's +z axis along the node's -y axis.
void TurnQuadricAxisDown() { glRotatef(90, 1, 0, 0); }

struct Eye {
  bool Known = false;
  float X = 0, Y = 0, Z = 0;
};

// The eye in the frame of the unit shape, scaled by (radius, radius, height)
// after the turn of the quadric's axis, in a frame `m` of rotation,
// translation and uniform scale.
Eye EyeOfUnitShape(const Matrix4* m, double radius, double height) {
  if (!m) return {};
  const Matrix4& f = *m;
  const float scale2 = f[0] * f[0] + f[1] * f[1] + f[2] * f[2];
  if (!(scale2 > 0) || !(radius > 0) || !(height > 0)) return {};
  // f's inverse applied to the eye at the origin: A^T (-t) / scale^2.
  const float x = -(f[0] * f[12] + f[1] * f[13] + f[2] * f[14]) / scale2;
  const float y = -(f[4] * f[12] + f[5] * f[13] + f[6] * f[14]) / scale2;
  const float z = -(f[8] * f[12] + f[9] * f[13] + f[10] * f[14]) / scale2;
  // Undo the turn by 90 degrees about x, which takes (x, y, z) to (x, -z, y).
  return {true, static_cast<float>(x / radius), static_cast<float>(z / radius),
          static_cast<float>(-y / height)};
}

// Facing is left to OpenGL where a triangle is this close to edge-on.
constexpr float kDoubtfulFacing = 1e-4f;
constexpr std::size_t kMostIndices = 3 * 512;

void DrawMesh(const UnitMesh& mesh, std::size_t indexCount, const Eye& eye) {
  glVertexPointer(3, GL_FLOAT, 0, mesh.Positions.data());
  glNormalPointer(GL_FLOAT, 0, mesh.Normals.data());
  if (!eye.Known || indexCount > kMostIndices) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT,
                   mesh.Triangles.data());
    return;
  }
  std::array<std::uint16_t, kMostIndices> facing;
  std::size_t count = 0;
  const float margin =
      kDoubtfulFacing * (1 + std::abs(eye.X) + std::abs(eye.Y) + std::abs(eye.Z));
  for (std::size_t i = 0; i < indexCount; i += 3) {
    const float* plane = &mesh.Planes[i / 3 * 4];
    if (plane[0] * eye.X + plane[1] * eye.Y + plane[2] * eye.Z <= plane[3] - margin) continue;
    facing[count] = mesh.Triangles[i];
    facing[count + 1] = mesh.Triangles[i + 1];
    facing[count + 2] = mesh.Triangles[i + 2];
    count += 3;
  }
  if (count > 0)
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT, facing.data());
}

// The unit shapes scaled. Vertex work is what bounds a software rasteriser:
// nothing for a cylinder of no length, nothing of the sphere that cannot show.
void DrawScaled(double radius, double length, SegmentBase base, SegmentDetail detail) {
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  if (length > 0) {
    glPushMatrix();
    TurnQuadricAxisDown();
    glScaled(radius, radius, length);
    const UnitMesh& cylinder = UnitCylinder(detail.Cylinder);
    DrawMesh(cylinder, cylinder.Triangles.size(),
             EyeOfUnitShape(detail.Modelview, radius, length));
    glPopMatrix();
  }
  const UnitMesh& sphere = UnitSphere(detail.Sphere);
  glPushMatrix();
  TurnQuadricAxisDown();
  glScaled(radius, radius, radius);
  const bool halfHidden = base == SegmentBase::Hidden && length >= radius;
  DrawMesh(sphere, halfHidden ? sphere.OuterIndexCount : sphere.Triangles.size(),
           EyeOfUnitShape(detail.Modelview, radius, radius));
  glPopMatrix();
  glPopClientAttrib();
}

// A radius of 0 or below shows nothing, as quadrics refuse sizes below 0, and
// so does a cylinder of no length or less.
void DrawSegment(const ColorTriple& color, double radius, double length, SegmentBase base,
                 SegmentDetail detail) {
  if (!(radius > 0)) return;  // whatever is drawn next sets its own colour
  SetFrontColor(color);
  DrawScaled(radius, length, base, detail);
}

}  // namespace

void DrawInternode(const SimulationState& s, double radius, double length, SegmentBase base,
                   SegmentDetail detail) {
  DrawSegment(s.ColorTable[InternodeColor], radius, length, base, detail);
}

void DrawPetiole(const SimulationState& s, double radius, double length, SegmentBase base,
                 SegmentDetail detail) {
  DrawSegment(s.ColorTable[PetioleColor], radius, length, base, detail);
}

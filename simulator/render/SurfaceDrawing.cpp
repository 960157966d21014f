#include "simulator/render/SurfaceDrawing.h"

#include <GL/gl.h>

#include <algorithm>

#include "simulator/model/SurfaceArrays.h"
#include "simulator/model/SurfaceDetail.h"
#include "simulator/render/Material.h"
#include "simulator/render/SurfaceFacing.h"

namespace {

void SetSurfaceColor(const ColorTriple& c, float alpha) {
  SetAmbientDiffuse(GL_FRONT, c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, alpha);
}

void SetSpecularAndShininess() {
  const GLfloat specular[4] = {0.7f, 0.7f, 0.7f, 1.0f};
  glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
  glMaterialf(GL_FRONT, GL_SHININESS, 128);
}

void TurnAbout(const FloatTriple& degrees) {
  glRotatef(degrees.X, 1, 0, 0);
  glRotatef(degrees.Y, 0, 1, 0);
  glRotatef(degrees.Z, 0, 0, 1);
}

// Vertex and normal arrays bound for the time of a draw.
class BoundArrays {
 public:
  explicit BoundArrays(const float* vertices) {
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices);
  }
  ~BoundArrays() { glPopClientAttrib(); }
  BoundArrays(const BoundArrays&) = delete;
  BoundArrays& operator=(const BoundArrays&) = delete;

  static void TexCoords(const float* coords) {
    if (coords) {
      glEnableClientState(GL_TEXTURE_COORD_ARRAY);
      glTexCoordPointer(2, GL_FLOAT, 0, coords);
    } else {
      glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
  }

  // One pass; returns the calls made.
  template <class Corner>
  static int Pass(const float* normals, const Corner* corners, int count) {
    if (count == 0) return 0;
    glNormalPointer(GL_FLOAT, 0, normals);
    constexpr GLenum type = sizeof(Corner) == 1 ? GL_UNSIGNED_BYTE : GL_UNSIGNED_SHORT;
    glDrawElements(GL_TRIANGLES, count, type, corners);
    return 1;
  }
};

// The back pass sends no texture coordinates and so keeps the current one,
// which after one corner at a time would be the front pass's last corner's.
void KeepLastFrontTexCoord(const SurfaceArrays& a) {
  if (a.LastFrontPoint == 0) return;
  const int p = a.LastFrontPoint;
  glTexCoord2f(a.TexCoords[2 * p], a.TexCoords[2 * p + 1]);
}

// The screen's projection times the current model-view matrix.
Matrix4 CurrentClipMatrix(const ScreenProjection& screen) {
  Matrix4 modelview{};
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview.data());
  return Multiply(screen.Projection, modelview);
}

}  // namespace

SurfaceSent DrawLeafSurface(SimulationState& s, const ScreenProjection& screen, double sx,
                            double sy, double sz) {
  glEnable(GL_POLYGON_SMOOTH);
  glPushMatrix();
  if (s.TextureOn) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, LeafTextureName(s));
  }
  SetSurfaceColor(s.ColorTable[FrontLeafColor], 1);
  SetSpecularAndShininess();
  TurnAbout(LeafTurns(s.LeafAngle, s.Sliders.TrackBar30, s.Random));

  SurfaceArrays arrays;
  FillLeafArrays(s, sx, sy, sz, arrays);
  const Matrix4 clip = CurrentClipMatrix(screen);
  if (s.LeafDetail.LevelCount > 0) {
    const float pixels = SurfacePixelsPerUnit(arrays, clip, screen.Width, screen.Height);
    const FloatTriple scale = ShapeVertex({1, 1, 1}, s.LeafSize, sx, sy, sz, s.LeafSizeDivisor);
    UseCoarseMesh(s.LeafDetail, CoarseLevelFor(s.LeafDetail, scale, pixels), arrays);
  }
  FacingCorners facing;
  SplitByFacing(arrays, clip, facing);
  SurfaceSent sent{(facing.FrontCount + facing.BackCount) / 3, 0};
  {
    BoundArrays bound(arrays.Vertices.data());
    bound.TexCoords(s.TextureOn ? arrays.TexCoords.data() : nullptr);
    sent.Calls += bound.Pass(arrays.FrontNormals.data(), facing.Front.data(), facing.FrontCount);
    bound.TexCoords(nullptr);
    if (s.TextureOn) KeepLastFrontTexCoord(arrays);
    SetSurfaceColor(s.ColorTable[BackLeafColor], 1);
    SetSpecularAndShininess();
    sent.Calls += bound.Pass(arrays.BackNormals.data(), facing.Back.data(), facing.BackCount);
  }
  glPopMatrix();
  if (s.TextureOn) glDisable(GL_TEXTURE_2D);
  glDisable(GL_POLYGON_SMOOTH);
  return sent;
}

SurfaceSent DrawFlowerSurface(SimulationState& s, const ScreenProjection& screen, double sx,
                              double sy, double sz, FlowerArrays& gathered) {
  glEnable(GL_POLYGON_SMOOTH);
  glPushMatrix();
  SetSurfaceColor(s.ColorTable[FrontFlowerColor], 0.5f);
  SetSpecularAndShininess();
  const int petals = PetalsDrawn(s.PetalCount);
  const float step = petals >= 1 ? PetalStep(petals) : 0;
  TurnAbout(s.FlowerAngle);

  SurfaceArrays arrays;
  FillFlowerArrays(s, sx, sy, sz, arrays);
  SurfaceSent sent;
  {
    // Each petal faces the eye its own way and is turned on the CPU, so that
    // either pass of all petals goes out in one call, petal after petal as
    // one call per petal would send them. All petals take the mesh that the
    // largest on screen needs.
    std::array<Matrix4, MaxPetalsDrawn> turns, clip;
    const Matrix4 turn = RotationMatrix(step, 0, 1, 0);
    const Matrix4 first = CurrentClipMatrix(screen);
    // The size on screen matters only to a shape with coarser levels, and
    // only until a petal reaches the eye.
    const bool sized = s.FlowerDetail.LevelCount > 0;
    float pixels = 0;
    for (int k = 0; k < petals; ++k) {
      turns[k] = k == 0 ? IdentityMatrix() : Multiply(turns[k - 1], turn);
      clip[k] = Multiply(first, turns[k]);
      if (sized && pixels != kReachesTheEye)
        pixels = std::max(pixels, SurfacePixelsPerUnit(arrays, clip[k], screen.Width, screen.Height));
    }
    if (sized) {
      const FloatTriple scale =
          ShapeVertex({1, 1, 1}, s.FlowerSize, sx, sy, sz, s.FlowerSizeDivisor);
      UseCoarseMesh(s.FlowerDetail, CoarseLevelFor(s.FlowerDetail, scale, pixels), arrays);
    }
    StartPetals(HighestPoint(arrays), petals, gathered);
    FacingCorners facing;
    for (int k = 0; k < petals; ++k) {
      SplitByFacing(arrays, clip[k], facing);
      sent.Triangles += (facing.FrontCount + facing.BackCount) / 3;
      AddPetal(arrays, k, turns[k], facing, gathered);
    }
    BoundArrays bound(gathered.Vertices.data());
    sent.Calls += bound.Pass(gathered.FrontNormals.data(), gathered.Front.data(),
                             static_cast<int>(gathered.Front.size()));
    SetSurfaceColor(s.ColorTable[BackFlowerColor], 0.5f);
    sent.Calls += bound.Pass(gathered.BackNormals.data(), gathered.Back.data(),
                             static_cast<int>(gathered.Back.size()));
  }
  glPopMatrix();
  glDisable(GL_POLYGON_SMOOTH);
  return sent;
}

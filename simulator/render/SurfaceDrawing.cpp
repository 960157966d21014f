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

// The arrays of one surface bound for the time of a draw.
class BoundArrays {
 public:
  explicit BoundArrays(const SurfaceArrays& a) : a_(a) {
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, a.Vertices.data());
  }
  ~BoundArrays() { glPopClientAttrib(); }
  BoundArrays(const BoundArrays&) = delete;
  BoundArrays& operator=(const BoundArrays&) = delete;

  void TexCoords(bool on) {
    if (on) {
      glEnableClientState(GL_TEXTURE_COORD_ARRAY);
      glTexCoordPointer(2, GL_FLOAT, 0, a_.TexCoords.data());
    } else {
      glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
  }

  void Front(const FacingCorners& f) const { Pass(a_.FrontNormals.data(), f.Front.data(), f.FrontCount); }
  void Back(const FacingCorners& f) const { Pass(a_.BackNormals.data(), f.Back.data(), f.BackCount); }

 private:
  static void Pass(const float* normals, const std::uint8_t* corners, int count) {
    if (count == 0) return;
    glNormalPointer(GL_FLOAT, 0, normals);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_BYTE, corners);
  }
  const SurfaceArrays& a_;
};

// The back pass sends no texture coordinates and so keeps the current one,
// which after one corner at a time would be the front pass's last corner's.
void KeepLastFrontTexCoord(const SurfaceArrays& a) {
  if (a.LastFrontPoint == 0) return;
  const int p = a.LastFrontPoint;
  glTexCoord2f(a.TexCoords[2 * p], a.TexCoords[2 * p + 1]);
}

int TrianglesSent(const FacingCorners& f) { return (f.FrontCount + f.BackCount) / 3; }

// The screen's projection times the current model-view matrix.
Matrix4 CurrentClipMatrix(const ScreenProjection& screen) {
  Matrix4 modelview{};
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview.data());
  return Multiply(screen.Projection, modelview);
}

}  // namespace

int DrawLeafSurface(SimulationState& s, const ScreenProjection& screen, double sx, double sy,
                    double sz) {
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
  const float pixels = SurfacePixelsPerUnit(arrays, clip, screen.Width, screen.Height);
  const FloatTriple scale = ShapeVertex({1, 1, 1}, s.LeafSize, sx, sy, sz, s.LeafSizeDivisor);
  UseCoarseMesh(s.LeafDetail, CoarseLevelFor(s.LeafDetail, scale, pixels), arrays);
  FacingCorners facing;
  SplitByFacing(arrays, clip, facing);
  {
    BoundArrays bound(arrays);
    bound.TexCoords(s.TextureOn);
    bound.Front(facing);
    bound.TexCoords(false);
    if (s.TextureOn) KeepLastFrontTexCoord(arrays);
    SetSurfaceColor(s.ColorTable[BackLeafColor], 1);
    SetSpecularAndShininess();
    bound.Back(facing);
  }
  glPopMatrix();
  if (s.TextureOn) glDisable(GL_TEXTURE_2D);
  glDisable(GL_POLYGON_SMOOTH);
  return TrianglesSent(facing);
}

int DrawFlowerSurface(SimulationState& s, const ScreenProjection& screen, double sx, double sy,
                      double sz) {
  glEnable(GL_POLYGON_SMOOTH);
  glPushMatrix();
  SetSurfaceColor(s.ColorTable[FrontFlowerColor], 0.5f);
  SetSpecularAndShininess();
  const int petals = PetalsDrawn(s.PetalCount);
  const float step = petals >= 1 ? PetalStep(petals) : 0;
  TurnAbout(s.FlowerAngle);

  SurfaceArrays arrays;
  FillFlowerArrays(s, sx, sy, sz, arrays);
  int sent = 0;
  {
    // Each petal faces the eye its own way; the turns of the back pass
    // start again where the front pass started. All petals take the mesh
    // that the largest on screen needs.
    std::array<FacingCorners, MaxPetalsDrawn> facing;
    std::array<Matrix4, MaxPetalsDrawn> clip;
    const Matrix4 turn = RotationMatrix(step, 0, 1, 0);
    float pixels = 0;
    for (int k = 0; k < petals; ++k) {
      clip[k] = k == 0 ? CurrentClipMatrix(screen) : Multiply(clip[k - 1], turn);
      pixels = std::max(pixels, SurfacePixelsPerUnit(arrays, clip[k], screen.Width, screen.Height));
    }
    const FloatTriple scale =
        ShapeVertex({1, 1, 1}, s.FlowerSize, sx, sy, sz, s.FlowerSizeDivisor);
    UseCoarseMesh(s.FlowerDetail, CoarseLevelFor(s.FlowerDetail, scale, pixels), arrays);
    for (int k = 0; k < petals; ++k) {
      SplitByFacing(arrays, clip[k], facing[k]);
      sent += TrianglesSent(facing[k]);
    }
    BoundArrays bound(arrays);
    for (int k = 0; k < petals; ++k) {
      bound.Front(facing[k]);
      glRotatef(step, 0, 1, 0);
    }
    SetSurfaceColor(s.ColorTable[BackFlowerColor], 0.5f);
    for (int k = 0; k < petals; ++k) {
      SetSurfaceColor(s.ColorTable[BackFlowerColor], 0.5f);
      bound.Back(facing[k]);
      glRotatef(step, 0, 1, 0);
    }
  }
  glPopMatrix();
  glDisable(GL_POLYGON_SMOOTH);
  return sent;
}

/*
 * Checks the leaf and flower surface routines by rendering offscreen and reading back pixels and
 * GL state. Each test stores a chosen shape in the simulation state along with its normals, plus
 * texture coordinates for leaves. It then sets a view, draws through Frame, and inspects the
 * picture or the state left behind. The tests cover front and back colours, texture slots,
 * materials and matrix after the call, the wind's turn, petal placement, and triangles that name
 * absent points. They also check that the batched routines match the plain per-triangle ones pixel
 * for pixel.
 */
#include "simulator/render/SurfaceDrawing.h"

#include <array>
#include <functional>
#include <vector>

#include "simulator/model/SurfaceNormals.h"
#include "simulator/model/SurfaceTexCoords.h"
#include "tests/simulator/render/RenderTestSupport.h"
#include "tests/support/PlainSurfaces.h"
#include "tests/support/ShapeFixtures.h"

namespace {

// A square of side 2 around the origin, counter-clockwise seen from +z.
Surface3D Square() {
  // Triangles name points from 1, so {1, 2, 3} and {1, 3, 4} split the square along its diagonal
  // from (-1, -1) to (1, 1). Both turn counter-clockwise seen from +z, the side the tests find
  // drawn in the front colour.
  return MakeShape({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {{1, 2, 3}, {1, 3, 4}});
}

// A petal in the plane y = 0 reaching out along +x from 0.5 to 2.
Surface3D Petal() {
  // Its point x = 1.2 on y = 0 is where the petal test aims its probes.
  return MakeShape({{0.5, 0, -0.4}, {2, 0, 0}, {0.5, 0, 0.4}}, {{1, 2, 3}});
}

std::array<GLfloat, 4> FrontMaterial(GLenum what) {
  std::array<GLfloat, 4> v{};
  glGetMaterialfv(GL_FRONT, what, v.data());
  return v;
}

std::array<GLfloat, 16> ModelView() {
  std::array<GLfloat, 16> m{};
  glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
  return m;
}

std::array<GLfloat, 4> CurrentTexCoord() {
  std::array<GLfloat, 4> t{};
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, t.data());
  return t;
}

GLint Integer(GLenum what) {
  GLint v = 0;
  glGetIntegerv(what, &v);
  return v;
}

// A texture of w x h texels, row 0 first, sampled without blending texels and
// clamped at its edges, so that u = 1 lies in the last column.
GLuint MakeTexture(const std::vector<Rgb>& texels, int w, int h) {
  // Each Rgb becomes four bytes with alpha 255, and the new texture is left bound to
  // GL_TEXTURE_2D.
  std::vector<std::uint8_t> rgba;
  for (const Rgb& c : texels) {
    rgba.push_back(static_cast<std::uint8_t>(c.r));
    rgba.push_back(static_cast<std::uint8_t>(c.g));
    rgba.push_back(static_cast<std::uint8_t>(c.b));
    rgba.push_back(255);
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return name;
}

class SurfaceDrawingTest : public RenderTest {
 protected:
  void SetUp() override {
    // Unit sizes and zero angles let shape units pass straight through. TrackBar30 at 1 is the
    // setting under which the wind test finds the leaf turned by exactly its angle. A red front
    // and a blue back let Reddish and Bluish tell the sides apart.
    RenderTest::SetUp();
    s_->LeafSize = s_->FlowerSize = {1, 1, 1};
    s_->LeafAngle = s_->FlowerAngle = {0, 0, 0};
    s_->Sliders.TrackBar30 = 1;
    s_->TextureOn = false;
    s_->PetalCount = 1;
    s_->ColorTable[FrontLeafColor] = {230, 30, 30};
    s_->ColorTable[BackLeafColor] = {30, 30, 230};
  }

  // Size 1000 gives the divisor 1: shape units are drawing units.
  void ChooseLeaf(const Surface3D& shape, int size = 1000) {
    // Normals and texture coordinates are computed from the stored copy, so they must follow
    // StoreChosenLeaf; flowers get normals only.
    StoreChosenLeaf(*s_, shape, 1, size);
    ComputeLeafNormals(*s_);
    ComputeLeafTexCoords(*s_);
  }
  void ChooseFlower(const Surface3D& shape, int size = 1000) {
    StoreChosenFlower(*s_, shape, 1, size);
    ComputeFlowerNormals(*s_);
  }

  // The eye 5 units out on +z, the scene turned about y.
  static void LookFrom(float yTurn) {
    // Turns of 0 and 180 show the +z and -z sides of a shape lying in the z = 0 plane.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, 0, -5);
    glRotatef(yTurn, 0, 1, 0);
  }
  // The eye 8 units above the origin, looking down.
  static void LookDown() {
    // The 90-degree turn about x brings +y towards the eye, so a shape in the y = 0 plane lies
    // face-on.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, 0, -8);
    glRotatef(90, 1, 0, 0);
  }

  static Picture Frame(const std::function<void()>& draw) {
    // A black clear is what Covered counts as empty, and clearing depth keeps one frame's depth
    // from hiding the next.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
    return Read();
  }
  Picture LeafFrame(double scale = 1) {
    return Frame([&] { DrawLeafSurface(*s_, scale, scale, scale); });
  }
  Picture FlowerFrame() {
    return Frame([&] { DrawFlowerSurface(*s_, 1, 1, 1); });
  }

  // At distance 5 the square covers the centre pixel, while corner (5, 5) lies outside it.
  static Rgb Centre(const Picture& p) { return p.At(kCanvas / 2, kCanvas / 2); }
};

TEST_F(SurfaceDrawingTest, TheFrontColourShowsFromOneSideAndTheBackColourFromTheOther) {
  ChooseLeaf(Square());
  struct Case {
    const char* name;
    float yTurn;
    bool (*hue)(const Rgb&);
  };
  // A turn of 50 degrees still leaves +z towards the eye, and a turn of -130 shows the -z side.
  const Case cases[] = {{"from +z: front", 0, Reddish},
                        {"from -z: back", 180, Bluish},
                        {"from +z, slanted: front", 50, Reddish},
                        {"from -z, slanted: back", -130, Bluish}};
  for (const Case& c : cases) {
    LookFrom(c.yTurn);
    const Picture p = LeafFrame();
    EXPECT_TRUE(c.hue(Centre(p))) << c.name << ": " << Centre(p);
    EXPECT_EQ(p.At(5, 5), Rgb{}) << c.name;
  }
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
}

// The front takes the texture across the shape's bounding box; the back,
// sent without texture coordinates, takes the texel of the front pass's last
// corner, point 3 at u = 1.
TEST_F(SurfaceDrawingTest, TheTextureOfTheSlotShowsWhenTextureOn) {
  ChooseLeaf(Square());
  // White material colours let the texture's hue show through the lighting.
  s_->ColorTable[FrontLeafColor] = s_->ColorTable[BackLeafColor] = {255, 255, 255};
  const Rgb red{230, 20, 20}, blue{20, 20, 230};
  s_->LeafTextures[1] = MakeTexture({red, blue}, 2, 1);
  s_->GroundTexture = MakeTexture({{20, 230, 20}}, 1, 1);
  // The square reaches about 54 pixels either side of the centre (128 / (5 x tan 25.5 degrees)).
  // So x = 103 and x = 153 fall on the red and blue halves of the 2 x 1 texture.
  const int left = kCanvas / 2 - 25, right = kCanvas / 2 + 25, y = kCanvas / 2;
  struct Case {
    const char* name;
    bool textureOn;
    int slot;
    float yTurn;
    bool (*leftHue)(const Rgb&);
    bool (*rightHue)(const Rgb&);
  };
  // Slot 0 samples GroundTexture, so both probes read green. With texture off, the white lit
  // surface gives equal grey channels on both sides.
  const Case cases[] = {
      {"slot 1, front", true, 1, 0, Reddish, Bluish},
      {"slot 1, back", true, 1, 180, Bluish, Bluish},
      {"slot 0 is the ground's", true, 0, 0, Greenish, Greenish},
      {"texture off", false, 1, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    s_->TextureOn = c.textureOn;
    s_->LeafTextureSlot = c.slot;
    LookFrom(c.yTurn);
    const Picture p = LeafFrame();
    const Rgb l = p.At(left, y), r = p.At(right, y);
    if (c.leftHue) {
      EXPECT_TRUE(c.leftHue(l)) << c.name << ": " << l;
      EXPECT_TRUE(c.rightHue(r)) << c.name << ": " << r;
    } else {
      EXPECT_EQ(l, r) << c.name;
      EXPECT_TRUE(l.r == l.g && l.g == l.b && l.r > 50) << c.name << ": " << l;
    }
  }
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
}

TEST_F(SurfaceDrawingTest, TextureStateIsTouchedOnlyWhenTextureOn) {
  ChooseLeaf(Square());
  s_->LeafTextures[2] = MakeTexture({{200, 0, 0}}, 1, 1);
  s_->LeafTextureSlot = 2;
  // A texture of another colour, bound before each call, shows whether the routine rebinds.
  const GLuint other = MakeTexture({{0, 0, 200}}, 1, 1);
  for (const bool enabledBefore : {false, true}) {
    LookFrom(0);
    glBindTexture(GL_TEXTURE_2D, other);
    enabledBefore ? glEnable(GL_TEXTURE_2D) : glDisable(GL_TEXTURE_2D);
    // A marker texture coordinate shows whether the routine sends any coordinates.
    glTexCoord2f(0.25f, 0.75f);
    s_->TextureOn = false;
    DrawLeafSurface(*s_, 1, 1, 1);
    EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(other)) << enabledBefore;
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), enabledBefore ? GL_TRUE : GL_FALSE);
    EXPECT_EQ(CurrentTexCoord(), (std::array<GLfloat, 4>{0.25f, 0.75f, 0, 1})) << enabledBefore;

    s_->TextureOn = true;
    DrawLeafSurface(*s_, 1, 1, 1);
    EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(s_->LeafTextures[2]));
    // With texture on, the slot's texture stays bound but GL_TEXTURE_2D ends disabled, whatever
    // its state before.
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_FALSE) << "disabled after the leaf";
    EXPECT_EQ(CurrentTexCoord(), (std::array<GLfloat, 4>{1, 0, 0, 1}))
        << "the last front corner's, point 3";
  }
  // After both calls the client attribute stack is back at depth 0 and vertex arrays are off.
  EXPECT_EQ(Integer(GL_CLIENT_ATTRIB_STACK_DEPTH), 0);
  EXPECT_EQ(glIsEnabled(GL_VERTEX_ARRAY), GL_FALSE);
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
}

// Also with no shape chosen: the materials, the turns and the random draws
// all happen, and nothing shows.
TEST_F(SurfaceDrawingTest, SpecularAndShininessStayInForceAfterEitherSurface) {
  s_->ColorTable[FrontFlowerColor] = {255, 0, 128};
  s_->ColorTable[BackFlowerColor] = {255, 204, 102};
  s_->PetalCount = 8;
  s_->Sliders.TrackBar30 = 5;
  struct Case {
    const char* name;
    bool leaf, shape;
    std::array<GLfloat, 4> diffuse;
    int draws;
  };
  const Case cases[] = {
      {"leaf", true, true, {30 / 255.0f, 30 / 255.0f, 230 / 255.0f, 1}, 3},
      {"leaf, no shape", true, false, {30 / 255.0f, 30 / 255.0f, 230 / 255.0f, 1}, 3},
      {"flower", false, true, {1, 204 / 255.0f, 102 / 255.0f, 0.5f}, 0},
      {"flower, no shape", false, false, {1, 204 / 255.0f, 102 / 255.0f, 0.5f}, 0},
  };
  for (const Case& c : cases) {
    if (c.shape)
      c.leaf ? ChooseLeaf(Square()) : ChooseFlower(Petal());
    else
      s_->LeafTriangleCount = s_->FlowerTriangleCount = 0;
    // Specular and shininess are first set to other values, so the checks below show the routine
    // itself leaves 0.7 and 128.
    const GLfloat dull[4] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT, GL_SPECULAR, dull);
    glMaterialf(GL_FRONT, GL_SHININESS, 3);
    c.leaf ? LookFrom(0) : LookDown();
    const auto before = ModelView();
    // Replaying the same seed through draws calls of Below(5) predicts the generator's state
    // afterwards. With TrackBar30 at 5 the leaf makes three such draws and the flower none, even
    // when there is no shape.
    s_->Random.State = 4242;
    RandomGenerator expected;
    expected.State = 4242;
    for (int k = 0; k < c.draws; ++k) expected.Below(5);
    const Picture p = c.leaf ? LeafFrame() : FlowerFrame();
    EXPECT_EQ(Covered(p) > 0, c.shape) << c.name;
    EXPECT_EQ(FrontMaterial(GL_SPECULAR), (std::array<GLfloat, 4>{0.7f, 0.7f, 0.7f, 1})) << c.name;
    EXPECT_EQ(FrontMaterial(GL_SHININESS)[0], 128) << c.name;
    // The back pass's material is the one left in force; the flower's has alpha 0.5.
    EXPECT_EQ(FrontMaterial(GL_DIFFUSE), c.diffuse) << c.name << ": the back colour last";
    EXPECT_EQ(FrontMaterial(GL_AMBIENT), c.diffuse) << c.name;
    EXPECT_EQ(s_->Random.State, expected.State) << c.name;
    EXPECT_EQ(ModelView(), before) << c.name;
    EXPECT_EQ(glIsEnabled(GL_POLYGON_SMOOTH), GL_FALSE) << c.name;
    EXPECT_EQ(GlErrors(), std::vector<GLenum>{}) << c.name;
  }
}

TEST_F(SurfaceDrawingTest, WindOneTurnsTheLeafByExactlyItsAngle) {
  // With wind 1 the leaf angle must equal rotating by hand about x, then y, then z, with the
  // leaf's own angle set to zero.
  ChooseLeaf(GridShape(5, 7, 1, 2, 0.3));
  s_->LeafAngle = {20, -35, 50};
  s_->Random.State = 777;
  LookFrom(0);
  const Picture windless = LeafFrame();
  s_->LeafAngle = {0, 0, 0};
  LookFrom(0);
  glRotatef(20, 1, 0, 0);
  glRotatef(-35, 0, 1, 0);
  glRotatef(50, 0, 0, 1);
  const Picture turnedByHand = LeafFrame();
  EXPECT_GT(Covered(windless), 500);
  EXPECT_EQ(windless.DifferingPixels(turnedByHand), 0);

  s_->LeafAngle = {20, -35, 50};
  s_->Sliders.TrackBar30 = 30;
  // The same seed 777 as the windless frame, so only the TrackBar30 setting differs.
  s_->Random.State = 777;
  LookFrom(0);
  EXPECT_GT(LeafFrame().DifferingPixels(windless), 50) << "wind 30 turns it further";
}

// Seen from above, petal k lies k x 360 / n degrees about y from the first.
TEST_F(SurfaceDrawingTest, PetalsGoAroundTheYAxis) {
  ChooseFlower(Petal());
  s_->ColorTable[FrontFlowerColor] = s_->ColorTable[BackFlowerColor] = {255, 255, 255};
  struct Case {
    int petalCount;
    std::vector<int> petalsAt;  // multiples of 45 degrees that show a petal
  };
  // Two petals sit at 0 and 180 degrees (probes 0 and 4), and four at every 90 degrees. A count of
  // zero or below draws none.
  const Case cases[] = {{1, {0}}, {8, {0, 1, 2, 3, 4, 5, 6, 7}}, {2, {0, 4}},
                        {4, {0, 2, 4, 6}}, {0, {}}, {-3, {}}};
  for (const Case& c : cases) {
    s_->PetalCount = c.petalCount;
    LookDown();
    const Picture p = FlowerFrame();
    for (int k = 0; k < 8; ++k) {
      LookDown();
      // The probe point (1.2, 0, 0), turned by 45k degrees about y, lands on petal k when one is
      // drawn there.
      glRotatef(45.0f * k, 0, 1, 0);
      const WindowPoint w = Project(1.2, 0, 0);
      const bool shown = std::find(c.petalsAt.begin(), c.petalsAt.end(), k) != c.petalsAt.end();
      EXPECT_EQ(p.At(w.px(), w.py()) != Rgb{}, shown)
          << c.petalCount << " petals, at " << 45 * k << " degrees";
    }
  }
  // Past 100 petals the drawing keeps to 100, a full circle of them.
  s_->PetalCount = 100;
  LookDown();
  const Picture hundred = FlowerFrame();
  s_->PetalCount = 150;
  LookDown();
  EXPECT_EQ(FlowerFrame().DifferingPixels(hundred), 0);
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
}

// The working copy of (257, 2, 3) reads (1, 2, 3), a sound triangle, but its
// record names a point that the shape lacks, so it is not drawn.
TEST_F(SurfaceDrawingTest, ATriangleNamingAPointPastItsShapeIsNotDrawn) {
  const std::vector<Point3D> points = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}};
  ChooseLeaf(MakeShape(points, {{1, 2, 3}}));
  LookFrom(0);
  const Picture sound = LeafFrame();
  ChooseLeaf(MakeShape(points, {{257, 2, 3}}));
  // The stored triangle reads point 1, yet nothing is drawn, so the routine checks more than that
  // working copy.
  ASSERT_EQ(s_->LeafTriangles[1].A, 1);
  LookFrom(0);
  const Picture past = LeafFrame();
  EXPECT_GT(Covered(sound), 1000);
  EXPECT_EQ(Covered(past), 0);
}

// One call per pass, for all petals of a flower, sends the same vertices,
// normals, texture coordinates and windings as one begin/end per triangle, in
// the same order.
TEST_F(SurfaceDrawingTest, TheBatchedDrawingGivesThePixelsOfThePerTriangleOne) {
  Surface3D leaf = GridShape(11, 11, 30, 200, 25, "leaf");
  // Point 300 lies past the grid's points. Both routines must skip this same triangle so that the
  // later triangles still line up.
  leaf.Triangles[57] = {300, 2, 3};  // left out by both
  ChooseLeaf(leaf, 15);
  ChooseFlower(GridShape(5, 5, 10, 60, 8, "petal"), 15);
  s_->LeafSize = {1, 0.75f, 1};
  s_->LeafAngle = {-60, 10, 5};
  s_->FlowerAngle = {30, 15, -20};
  s_->FlowerSize = {1.2f, 0.8f, 1};
  s_->PetalCount = 8;
  s_->Sliders.TrackBar30 = 5;
  // Four distinct texel colours make any mismatch in texture coordinates show as a colour change.
  s_->LeafTextures[1] =
      MakeTexture({{250, 40, 40}, {40, 250, 40}, {40, 40, 250}, {250, 250, 40}}, 2, 2);
  s_->LeafTextureSlot = 1;
  struct Case {
    const char* name;
    bool textureOn;
    float yTurn;
  };
  const Case cases[] = {{"textured, one side", true, 20},
                        {"textured, other side", true, 200},
                        {"plain, one side", false, 60},
                        {"plain, other side", false, 250}};
  for (const Case& c : cases) {
    s_->TextureOn = c.textureOn;
    const auto draw = [&](auto leafRoutine, auto flowerRoutine) {
      // Each run restarts the generator at the same seed, so the random draws of both routines
      // match.
      s_->Random.State = 31337;
      return Frame([&] {
        LookFrom(c.yTurn);
        glTranslatef(-1, 0.5f, 0);
        leafRoutine(*s_, 0.6, 0.7, 0.6);
        glTranslatef(2.2f, 0, 0);
        flowerRoutine(*s_, 0.5, 0.5, 0.5);
      });
    };
    // Only the batched routines report their calls and triangles, caught here through the lambdas.
    SurfaceSent leaf, flower;
    const Picture ours =
        draw([&](SimulationState& s, double x, double y, double z) {
               leaf = DrawLeafSurface(s, x, y, z);
             },
             [&](SimulationState& s, double x, double y, double z) {
               flower = DrawFlowerSurface(s, x, y, z);
             });
    const Picture plain = draw(DrawPlainLeafSurface, DrawPlainFlowerSurface);
    EXPECT_GT(Covered(ours), 600) << c.name;
    EXPECT_EQ(ours.DifferingPixels(plain), 0) << c.name;
    // A call per pass, for the eight petals too.
    EXPECT_EQ(leaf.Calls, 2) << c.name;
    // One call per pass, for the front and for the back, even with eight petals. The flower's
    // triangle count covers all petals together, more than sixteen each.
    EXPECT_EQ(flower.Calls, 2) << c.name;
    EXPECT_GT(flower.Triangles, 8 * 16) << c.name;
  }
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
}

}  // namespace

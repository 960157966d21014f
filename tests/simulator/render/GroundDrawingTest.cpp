/*
 * Checks the ground drawing by reading pixels back from the rendered frame. Each case sets view
 * fields on the shared simulator state and renders through GroundFrame, which clears, applies the
 * view transform and draws the ground. It then samples the window positions that ProjectScene
 * gives for scene points on the ground plane at y = -2.5. Other cases check the background clear,
 * how a ground texture changes the land colour, and that DrawGround leaves the model-view matrix
 * and stack depth as it found them.
 */
#include "simulator/render/GroundDrawing.h"

#include <filesystem>
#include <set>
#include <string>

#include "simulator/render/Textures.h"
#include "tests/simulator/render/RenderTestSupport.h"
#include "tests/simulator/render/TestBitmaps.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGrass = fs::path(SYLVORA_SOURCE_DIR) / "data/grass1.bmp";

class GroundDrawingTest : public RenderTest {
 protected:
  Picture GroundFrame() {
    ClearFrame(*s_);
    ApplyViewTransform(*s_);
    DrawGround(*s_);
    return Read();
  }
};

// Three colours, black, a mixed one and white, so the clear colour must follow ColorTable each
// time; every fifteenth pixel in each direction is sampled.
TEST_F(GroundDrawingTest, ClearFrameFillsWithTheBackgroundColour) {
  for (const Rgb c : {Rgb{0, 0, 0}, Rgb{12, 34, 200}, Rgb{255, 255, 255}}) {
    s_->ColorTable[BackGroundColor] = {c.r, c.g, c.b};
    ClearFrame(*s_);
    const Picture p = Read();
    for (int y = 0; y < kCanvas; y += 15)
      for (int x = 0; x < kCanvas; x += 15) ASSERT_EQ(p.At(x, y), c) << x << ", " << y;
  }
}

// From above the upward face shows, from below the downward one; the rest of
// the frame keeps the background.
TEST_F(GroundDrawingTest, ShowsAFaceFromAboveAndFromBelow) {
  struct Case {
    const char* name;
    double translationY, rotationX;
  };
  const Case cases[] = {{"start view, from above", -3, 0},
                        {"tilted, from above", -3, 30},
                        {"from below", 4, -20}};
  // Texturing is off, so the plain lit land colour is what Greenish must find.
  s_->TextureOn = false;
  for (const Case& c : cases) {
    s_->TranslationY = c.translationY;
    s_->RotationX = c.rotationX;
    // Both points are projected with the same view fields the frame is then drawn with; the second
    // sits at height 6, well off the ground plane.
    const WindowPoint centre = ProjectScene(0, -2.5, 0);
    const WindowPoint high = ProjectScene(0, 6, -3);
    const Picture p = GroundFrame();
    EXPECT_TRUE(Greenish(p.At(centre.px(), centre.py())))
        << c.name << ": " << p.At(centre.px(), centre.py());
    // Off the ground the pixel must still read as Rgb{}, the cleared background.
    EXPECT_EQ(p.At(high.px(), high.py()), Rgb{}) << c.name;
    EXPECT_EQ(GlErrors(), std::vector<GLenum>{}) << c.name;
  }
}

TEST_F(GroundDrawingTest, CoversTheSixBySixSquareOnly) {
  s_->TextureOn = false;
  s_->RotationX = 70;  // looking down on the whole square
  // Level in y and pulled back to z = -16, so the whole square fits on the canvas at this tilt.
  s_->TranslationY = 0;
  s_->TranslationZ = -16;
  const Picture p = GroundFrame();
  // A distance of 2.8 lies just inside the square's half-width of 3 and is checked at both corners
  // and the middle of each edge; 3.2 lies just outside and must show nothing.
  for (const double inside : {2.8, -2.8}) {
    for (const double other : {2.8, -2.8, 0.0}) {
      const WindowPoint a = ProjectScene(inside, -2.5, other);
      const WindowPoint b = ProjectScene(other, -2.5, inside);
      EXPECT_TRUE(Greenish(p.At(a.px(), a.py()))) << inside << ", " << other;
      EXPECT_TRUE(Greenish(p.At(b.px(), b.py()))) << other << ", " << inside;
    }
    const WindowPoint outX = ProjectScene(inside > 0 ? 3.2 : -3.2, -2.5, 0);
    const WindowPoint outZ = ProjectScene(0, -2.5, inside > 0 ? 3.2 : -3.2);
    EXPECT_EQ(p.At(outX.px(), outX.py()), Rgb{}) << inside;
    EXPECT_EQ(p.At(outZ.px(), outZ.py()), Rgb{}) << inside;
  }
}

// The texture multiplies the lit land colour: a pure red picture leaves only
// the land's red; without texture the land shows its own green.
TEST_F(GroundDrawingTest, TextureModulatesTheLandColour) {
  // A 4 x 4 all-red bitmap: under modulation the red texel keeps the land's lit red and turns
  // green and blue to zero.
  const fs::path dir = fs::path(::testing::TempDir()) / "ground_red";
  fs::create_directories(dir);
  WritePlainBmp(dir / "red.bmp", 4, 4, Rgb24(255, 0, 0));
  LoadGroundTexture(*s_, (dir / "red.bmp").string());
  const WindowPoint centre = ProjectScene(0, -2.5, 0);

  s_->TextureOn = true;
  Rgb textured = GroundFrame().At(centre.px(), centre.py());
  EXPECT_GT(textured.r, 0);
  EXPECT_EQ(textured.g, 0);
  EXPECT_EQ(textured.b, 0);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "texturing is switched off again";
  GLint twoSided = 0;
  // Two-sided lighting is expected to be on after DrawGround returns.
  glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
  EXPECT_EQ(twoSided, 1);

  s_->TextureOn = false;
  const Rgb plain = GroundFrame().At(centre.px(), centre.py());
  EXPECT_TRUE(Greenish(plain)) << plain;
  // Equal red with and without the texture shows that the full-red texel leaves the land's red
  // unchanged.
  EXPECT_EQ(plain.r, textured.r) << "the same lit land colour under the texture";
}

TEST_F(GroundDrawingTest, LeavesTheMatrixAsItFoundIt) {
  ApplyViewTransform(*s_);
  GLfloat before[16], after[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, before);
  DrawGround(*s_);
  glGetFloatv(GL_MODELVIEW_MATRIX, after);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(before[i], after[i]) << i;
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 1);
}

// The grass picture of the data folder: a 24-bit texture with power-of-two
// sides that makes the ground green and uneven.
TEST_F(GroundDrawingTest, GrassTextureMakesAnUnevenGreenGround) {
  ASSERT_TRUE(fs::exists(kGrass)) << kGrass;
  LoadGroundTexture(*s_, kGrass.string());
  // The texture is bound so its level-0 size can be queried.
  glBindTexture(GL_TEXTURE_2D, s_->GroundTexture);
  GLint width = 0, height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  ASSERT_GT(width, 1);
  // For positive n, n & (n - 1) is zero only for powers of two: 64 & 63 = 0, but 48 & 47 = 32.
  EXPECT_EQ(width & (width - 1), 0) << width;
  EXPECT_EQ(height & (height - 1), 0) << height;

  s_->TextureOn = true;
  s_->RotationX = 40;
  const Picture p = GroundFrame();
  std::set<int> shades;
  int green = 0, sampled = 0;
  // A 21 x 21 lattice over the middle of the square gives 441 samples. More than 396 must be
  // green, and more than 20 distinct green levels must appear.
  for (double x = -2.5; x <= 2.5; x += 0.25)
    for (double z = -2.5; z <= 2.5; z += 0.25) {
      const WindowPoint w = ProjectScene(x, -2.5, z);
      const Rgb c = p.At(w.px(), w.py());
      ++sampled;
      green += Greenish(c) ? 1 : 0;
      shades.insert(c.g);
    }
  EXPECT_GT(green, sampled * 9 / 10);
  EXPECT_GT(shades.size(), 20u) << "a grass picture, not one flat colour";
}

}  // namespace

// Frames rendered by the real viewer and read back from its framebuffer:
// the background, the ground, a plant that grows, and the bitmap letters.
#include <algorithm>
#include <cmath>

#include "common/glfont/GlyphTable.h"
#include "tests/simulator/ui/ViewerFixture.h"

class ViewerPixelTest : public ViewerFixture {
 protected:
  void SetUp() override {
    ViewerFixture::SetUp();
    StartViewer();
    state().Paused = true;
    state().PlantTime = 100;
  }

  // A plant of one internode, generated as a user does it.
  void GenerateDefaultPlant() {
    form1().Button3->click();
    form1().Button4->click();
    form1().Button6->click();
    ASSERT_EQ(state().NodeCount, 1);
    state().Paused = true;
    state().PlantTime = 100;
  }

  // Whether the 8 x 16 cell at (x0, y0) shows exactly the set bits of the
  // glyph, lit against the background.
  static void ExpectGlyph(const PanelPicture& p, unsigned char code, int x0, int y0, const Rgb& background) {
    int lit = 0;
    for (int row = 0; row < GlyphRows; ++row) {
      for (int col = 0; col < GlyphWidth; ++col) {
        const bool set = (GlyphTable[code][row] >> (7 - col)) & 1;
        const Rgb at = p.At(x0 + col, y0 + row);
        EXPECT_EQ(at != background, set) << "glyph " << code << " row " << row << " col " << col << " " << at;
        lit += set;
      }
    }
    EXPECT_GT(lit, 10);
  }
};

TEST_F(ViewerPixelTest, BackgroundIsClearedToTheBackGroundColour) {
  for (const ColorTriple c : {ColorTriple{0, 0, 0}, ColorTriple{30, 60, 90}, ColorTriple{255, 255, 255}}) {
    state().ColorTable[BackGroundColor] = c;
    const PanelPicture p = Frame();
    const Rgb expected{c.R, c.G, c.B};
    EXPECT_EQ(p.At(5, p.height - 5), expected);
    EXPECT_EQ(p.At(p.width - 5, p.height / 2 + 40), expected);
  }
}

TEST_F(ViewerPixelTest, GroundLiesBelowTheCentreInItsTexture) {
  state().ColorTable[BackGroundColor] = {0, 0, 255};
  PanelPicture textured = Frame();
  const int x = textured.width / 2;
  const int y = textured.height / 10;  // the near part of the ground
  const Rgb ground = textured.At(x, y);
  EXPECT_NE(ground, (Rgb{0, 0, 255}));
  EXPECT_GT(ground.g, ground.r);
  EXPECT_GT(ground.g, ground.b);
  // The grass texture varies from pixel to pixel; the bare Land colour does not.
  auto spread = [&](const PanelPicture& p) {
    int lo = 255, hi = 0;
    for (int dx = 0; dx < 16; ++dx) {
      lo = std::min(lo, p.At(x + dx, y).g);
      hi = std::max(hi, p.At(x + dx, y).g);
    }
    return hi - lo;
  };
  EXPECT_GT(spread(textured), 10);
  state().TextureOn = false;
  const PanelPicture bare = Frame();
  EXPECT_LT(spread(bare), 4);
  EXPECT_GT(bare.At(x, y).g, bare.At(x, y).r);
  // Above the ground's far edge the background shows.
  EXPECT_EQ(bare.At(x, bare.height * 3 / 4), (Rgb{0, 0, 255}));
}

TEST_F(ViewerPixelTest, PlantAppearsOnceItsGrowthFunctionIsStoredAndGrows) {
  GenerateDefaultPlant();
  const PanelPicture bare = Frame();
  // All growth functions are zero at start: nothing of the plant shows.
  state().ShowAxes = false;
  state().InternodeGrowth = {0, 30, 0.5, 20};
  const PanelPicture grown = Frame();
  const int covered = grown.DifferingPixels(bare);
  EXPECT_GT(covered, 500);
  // At plant time 1 every node is younger than its birth: the size of age 0.
  state().PlantTime = 1;
  const PanelPicture young = Frame();
  EXPECT_LT(young.DifferingPixels(bare), covered / 10);
  // The stem stands in the middle of the panel, above the ground's centre.
  double wx = 0, wy = 0;
  Project(0, -2.5 + 0.5, 0, wx, wy);  // halfway up the grown stem
  EXPECT_NE(grown.At(static_cast<int>(wx), static_cast<int>(wy)), bare.At(static_cast<int>(wx), static_cast<int>(wy)));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ViewerPixelTest, AxisLetterStandsAtItsRasterPosition) {
  state().ShowAxes = true;
  const PanelPicture p = Frame();
  double wx = 0, wy = 0;
  Project(3.2, 0, 0, wx, wy);
  // The glyph's bottom row lies two pixels below the raster position.
  ExpectGlyph(p, 'X', static_cast<int>(std::floor(wx)), static_cast<int>(std::floor(wy)) - 2, Rgb{0, 0, 0});
  state().ShowAxes = false;
  const PanelPicture without = Frame();
  EXPECT_EQ(without.At(static_cast<int>(wx) + 3, static_cast<int>(wy) + 7), (Rgb{0, 0, 0}));
}

TEST_F(ViewerPixelTest, ViewerFontPrintsAtAGivenRasterPosition) {
  PanelPicture p = Frame();
  ASSERT_TRUE(cube().MakeCurrent());
  const int x = 100, y = p.height - 100;
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, p.width, 0, p.height, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glRasterPos2i(x, y);
  cube().Font.PrintFontText("A");
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  p = Read();
  ExpectGlyph(p, 'A', x, y - 2, Rgb{0, 0, 0});
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

#include "simulator/render/AxesDrawing.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/glfont/GlyphTable.h"
#include "tests/simulator/render/RenderTestSupport.h"

namespace {

class AxesDrawingTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    font_.MakeFontLists();
    ASSERT_NE(font_.FontBase, 0u);
    s_->RotationX = 20;
    s_->RotationY = -30;
  }

  Picture AxesFrame() {
    ClearFrame(*s_);
    ApplyViewTransform(*s_);
    DrawAxes(font_);
    return Read();
  }

  BitmapFont font_;
};

bool Grey(const Rgb& c) { return c.r > 20 && c.r == c.g && c.g == c.b; }

// Each letter's glyph stands at its raster position, its cell's bottom row two
// pixels below it, in the lit white of its material.
TEST_F(AxesDrawingTest, LettersStandAtTheirEndsOfTheAxes) {
  struct Case {
    char letter;
    double x, y, z;
  };
  const Case cases[] = {{'X', 3.2, 0, 0}, {'Y', 0, -3.2, 0}, {'Z', 0, 0, 3.2}};
  const Picture p = AxesFrame();
  for (const Case& c : cases) {
    const WindowPoint w = ProjectScene(c.x, c.y, c.z);
    const int left = static_cast<int>(std::floor(w.x));
    const int bottom = static_cast<int>(std::floor(w.y)) - 2;
    int wrong = 0, lit = 0;
    for (int row = 0; row < GlyphRows; ++row)
      for (int column = 0; column < GlyphWidth; ++column) {
        const bool set = GlyphTable[static_cast<unsigned char>(c.letter)][row] & (0x80 >> column);
        const Rgb pixel = p.At(left + column, bottom + row);
        lit += set ? 1 : 0;
        if (set != Grey(pixel)) ++wrong;
      }
    EXPECT_GT(lit, 10) << c.letter;
    EXPECT_EQ(wrong, 0) << c.letter << " at " << w.x << ", " << w.y;
  }
}

// The lines are drawn after a quarter turn about x: red along x, green along
// the scene's z (towards "Z"), blue along the scene's y (its end beside "Y").
TEST_F(AxesDrawingTest, LinesRunAlongTheirAxesInTheirColours) {
  struct Case {
    const char* name;
    double x, y, z;
    bool (*hue)(const Rgb&);
  };
  bool (*green)(const Rgb&) = [](const Rgb& c) { return c.g > 20 && c.r == 0 && c.b == 0; };
  const Case cases[] = {
      {"red at +x", 2, 0, 0, Reddish},    {"red at -x", -2.5, 0, 0, Reddish},
      {"green at +z", 0, 0, 2, green},     {"green at -z", 0, 0, -2.5, green},
      {"blue at -y", 0, -2, 0, Bluish},    {"blue at +y", 0, 2.5, 0, Bluish},
  };
  const Picture p = AxesFrame();
  for (const Case& c : cases) {
    const WindowPoint w = ProjectScene(c.x, c.y, c.z);
    bool found = false;
    for (int dy = -1; dy <= 1 && !found; ++dy)
      for (int dx = -1; dx <= 1 && !found; ++dx) found = c.hue(p.At(w.px() + dx, w.py() + dy));
    EXPECT_TRUE(found) << c.name << " near " << w.x << ", " << w.y << ": "
                       << p.At(w.px(), w.py());
  }
  // Past the ends of the lines there is nothing.
  const WindowPoint beyond = ProjectScene(0, 0, 3.6);
  EXPECT_EQ(p.At(beyond.px(), beyond.py()), Rgb{});
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 1);
}

}  // namespace

/*
 * Draws text with BitmapFont into an offscreen framebuffer and compares the lit pixels, one by
 * one, with masks built straight from GlyphTable. Each test clears the canvas, sets a raster
 * position, calls PrintFontText and reads the canvas back. SetUp calls MakeFontLists before any
 * printing, and its projection maps one unit to one pixel so that glyph cells land on exact
 * pixels.
 */
#include "common/glfont/BitmapFont.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/glfont/GlyphTable.h"
#include "tests/support/OffscreenCanvas.h"

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 288;

// Which pixels of the canvas are lit, row 0 at the bottom as in OpenGL.
struct Mask {
  // One flag per pixel, indexed y * kWidth + x. Set ignores points outside the canvas, so a glyph
  // may hang off an edge.
  std::vector<bool> lit = std::vector<bool>(kWidth * kHeight, false);
  bool At(int x, int y) const { return lit[y * kWidth + x]; }
  void Set(int x, int y) {
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) lit[y * kWidth + x] = true;
  }
  // Glyph `code` with its cell's lower left corner at (x, y).
  void Glyph(unsigned char code, int x, int y) {
    // Bit i of a row, counted from the most significant bit, is column i, and row k lies k pixels
    // above y. For example, 0x81 lights columns 0 and 7.
    for (int k = 0; k < GlyphRows; ++k)
      for (int i = 0; i < GlyphWidth; ++i)
        if (GlyphTable[code][k] & (0x80 >> i)) Set(x + i, y + k);
  }
};

// A compatibility-profile context drawing into a framebuffer object, with
// one window pixel per unit and a fresh font.
class BitmapFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas_ = std::make_unique<OffscreenCanvas>(kWidth, kHeight);
    ASSERT_EQ(canvas_->Problem(), "");
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit per pixel, with the origin at the bottom left.
    glOrtho(0, kWidth, 0, kHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
    // Builds the display lists PrintFontText draws with. The test cannot go on if FontBase stays
    // 0.
    font_.MakeFontLists();
    ASSERT_NE(font_.FontBase, 0u);
  }

  void TearDown() override {
    canvas_.reset();
  }

  // Raster positions at pixel centres, so that no rounding moves a glyph.
  static void RasterAt(int x, int y) { glRasterPos2f(x + 0.5f, y + 0.5f); }

  static float RasterX() {
    GLfloat position[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
    return position[0];
  }

  Mask Drawn() {
    const std::vector<std::uint8_t> rgba = canvas_->Read();
    Mask mask;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (rgba[(y * kWidth + x) * 4] > 127) mask.Set(x, y);
    return mask;
  }

  // Reports at most five wrong pixels one by one, then the total, so a wholly wrong drawing does
  // not flood the output.
  static void ExpectSame(const Mask& drawn, const Mask& expected, const std::string& what) {
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (drawn.At(x, y) != expected.At(x, y) && ++wrong <= 5)
          ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is "
                        << (drawn.At(x, y) ? "lit" : "dark");
    EXPECT_EQ(wrong, 0) << what;
  }

  std::unique_ptr<OffscreenCanvas> canvas_;
  BitmapFont font_;
};

// The cell's bottom row lies two pixels below the raster position.
TEST_F(BitmapFontTest, GlyphCellHangsTwoPixelsBelowTheRasterPosition) {
  for (const char* text : {"A", "X", "g", "\x03", "\xDB", "\xE0"}) {
    glClear(GL_COLOR_BUFFER_BIT);
    RasterAt(40, 60);
    font_.PrintFontText(text);
    Mask expected;
    // A raster position at (40, 60) puts the cell's bottom row at y = 58.
    expected.Glyph(static_cast<unsigned char>(text[0]), 40, 58);
    ExpectSame(Drawn(), expected, "code " + std::to_string(static_cast<unsigned char>(text[0])));
  }
}

TEST_F(BitmapFontTest, TextStopsAtItsFirstZeroAndAdvancesEightPixelsPerCharacter) {
  struct Case {
    std::string bytes;  // may hold a zero
    std::string shown;
  };
  // A zero ends the text, so "A\0X" shows only A and a text starting with a zero shows nothing.
  const Case cases[] = {
      {"", ""},
      {"A", "A"},
      {"AXg", "AXg"},
      {std::string("A\0X", 3), "A"},
      {std::string("\0A", 2), ""},
  };
  for (const Case& c : cases) {
    glClear(GL_COLOR_BUFFER_BIT);
    RasterAt(20, 100);
    font_.PrintFontText(c.bytes.c_str());
    Mask expected;
    for (size_t i = 0; i < c.shown.size(); ++i)
      expected.Glyph(static_cast<unsigned char>(c.shown[i]), 20 + 8 * static_cast<int>(i), 98);
    ExpectSame(Drawn(), expected, "text \"" + c.shown + "\"");
    // The raster x starts at 20.5 and moves 8 for each shown character, reaching 44.5 after "AXg".
    EXPECT_FLOAT_EQ(RasterX(), 20.5f + 8.0f * c.shown.size()) << c.shown;
  }
}

// Every code from 1 to 255, the upper half as unsigned bytes, in 16 lines of
// 16 cells set side by side.
TEST_F(BitmapFontTest, EveryCodePrintsItsGlyph) {
  Mask expected;
  for (int line = 0; line < 16; ++line) {
    std::string text;
    for (int column = 0; column < 16; ++column) {
      const int code = line * 16 + column;
      if (code == 0) continue;
      text += static_cast<char>(code);
      expected.Glyph(static_cast<unsigned char>(code), 8 + column * 8, 8 + (15 - line) * 16);
    }
    const int firstColumn = line == 0 ? 1 : 0;
    // The raster y is two pixels above the cell bottom, matching the two-pixel hang.
    RasterAt(8 + firstColumn * 8, 10 + (15 - line) * 16);
    font_.PrintFontText(text.c_str());
  }
  ExpectSame(Drawn(), expected, "code table");
}

TEST_F(BitmapFontTest, RasterPositionOutsideTheViewDrawsNothing) {
  // x = -19.5 is left of the view, so the raster position is invalid and GL draws no bitmap, not
  // even for the characters that would fall inside.
  RasterAt(-20, 50);
  GLboolean valid = GL_TRUE;
  glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
  ASSERT_FALSE(valid);
  font_.PrintFontText("AAAAAAAA");
  ExpectSame(Drawn(), Mask(), "outside");
}

TEST_F(BitmapFontTest, CallersListBaseIsRestored) {
  // The caller sets its own list base; PrintFontText must put it back and raise no GL error.
  glListBase(77);
  RasterAt(20, 20);
  font_.PrintFontText("AB");
  GLint base = 0;
  glGetIntegerv(GL_LIST_BASE, &base);
  EXPECT_EQ(base, 77);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace

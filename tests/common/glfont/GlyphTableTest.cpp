/*
 * Checks the contents of GlyphTable, the bitmaps BitmapFont draws: GlyphCount codes of GlyphRows
 * bytes each, with rows stored bottom first and the most significant bit leftmost. The tests pin
 * which codes are blank, the exact rows of one glyph, the block and shade codes, and which glyphs
 * reach below the baseline.
 */
#include "common/glfont/GlyphTable.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <functional>
#include <string>

namespace {

bool IsBlank(int code) {
  for (int k = 0; k < GlyphRows; ++k)
    if (GlyphTable[code][k] != 0) return false;
  return true;
}

// Counts the lit pixels in the rows from fromRow up to, but not including, toRow; by default that
// is the whole cell.
int PixelCount(int code, int fromRow = 0, int toRow = GlyphRows) {
  int n = 0;
  for (int k = fromRow; k < toRow; ++k) n += std::popcount(GlyphTable[code][k]);
  return n;
}

TEST(GlyphTable, OnlyNulSpaceAndCode255AreBlank) {
  for (int code = 0; code < GlyphCount; ++code) {
    // Codes 0, 32 and 255 are blank, and every other code lights at least one pixel.
    const bool blank = code == 0 || code == 32 || code == 255;
    EXPECT_EQ(IsBlank(code), blank) << "code " << code;
  }
}

TEST(GlyphTable, LetterAIsStoredBottomRowFirst) {
  const std::array<unsigned char, GlyphRows> a = {0x00, 0x00, 0x00, 0x00, 0xC6, 0xC6,
                                                  0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0x6C,
                                                  0x38, 0x10, 0x00, 0x00};
  // Index k is the row k pixels above the cell bottom, so the four leading zeros are the empty
  // rows under the letter.
  for (int k = 0; k < GlyphRows; ++k) EXPECT_EQ(GlyphTable['A'][k], a[k]) << "row " << k;
}

// The block elements pin the row order (bottom first) and the bit order
// (most significant bit leftmost).
TEST(GlyphTable, BlockElementsFillTheirPartOfTheCell) {
  struct Case {
    int code;
    std::function<bool(int row, unsigned char bits)> rowIsRight;
  };
  // Code 220 fills rows 0 to 7, the lower half. Codes 221 and 222 fill the left and right four
  // columns, 0xF0 and 0x0F.
  const Case cases[] = {
      {219, [](int, unsigned char b) { return b == 0xFF; }},
      {220, [](int k, unsigned char b) { return b == (k < 8 ? 0xFF : 0x00); }},
      {221, [](int, unsigned char b) { return b == 0xF0; }},
      {222, [](int, unsigned char b) { return b == 0x0F; }},
      // the upper half is seven rows high, as on the VGA
      {223, [](int k, unsigned char b) { return b == (k < 9 ? 0x00 : 0xFF); }},
  };
  for (const Case& c : cases)
    for (int k = 0; k < GlyphRows; ++k)
      EXPECT_TRUE(c.rowIsRight(k, GlyphTable[c.code][k])) << "code " << c.code << " row " << k;
}

TEST(GlyphTable, ShadesGetDarkerFrom176To178) {
  // More lit pixels means a darker shade. Code 219, the full cell, bounds them all.
  EXPECT_LT(PixelCount(176), PixelCount(177));
  EXPECT_LT(PixelCount(177), PixelCount(178));
  EXPECT_LT(PixelCount(178), PixelCount(219));
}

// Descenders reach below the rows where capitals and digits stand.
TEST(GlyphTable, OnlyDescendersUseTheBottomRows) {
  // Rows 0 to 3 lie below the baseline. The capitals, the digits and the small letters listed
  // leave these rows empty.
  const int baseline = 4;  // first row of the capital A
  for (char c : std::string("gjpqy"))
    EXPECT_GT(PixelCount(static_cast<unsigned char>(c), 0, baseline), 0) << c;
  for (char c : std::string("ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789acemnorsuvwxz"))
    EXPECT_EQ(PixelCount(static_cast<unsigned char>(c), 0, baseline), 0) << c;
}

}  // namespace

#pragma once
// The 8x16 glyphs of code page 437, one per 8-bit character code. Byte k of a
// glyph is pixel row k counted from the bottom; the most significant bit is the
// leftmost pixel and a set bit is a drawn pixel.

inline constexpr int GlyphCount = 256;
inline constexpr int GlyphRows = 16;
inline constexpr int GlyphWidth = 8;

extern const unsigned char GlyphTable[GlyphCount][GlyphRows];

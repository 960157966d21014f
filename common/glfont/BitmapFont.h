#pragma once
// The bitmap font of the OpenGL views: 256 display lists, one per 8-bit
// character code, each drawing its code page 437 glyph at the raster position
// (bottom row two pixels below it) and moving the position 8 pixels right.
// Each view that prints text holds one, built once its context is current.
#include <cstdint>

class BitmapFont {
 public:
  // First of the 256 consecutive lists; list FontBase + c draws glyph c.
  // 0 until the lists are made (and if they could not be).
  std::uint32_t FontBase = 0;

  // Needs a current rendering context. Leaves the unpack alignment at 1.
  void MakeFontLists();

  // Draws the zero-terminated text at the current raster position; the
  // caller's list base is restored afterwards. A null text, or a font whose
  // lists were never made, draws nothing.
  void PrintFontText(const char* text) const;
};

#include "common/glfont/BitmapFont.h"

#include <GL/gl.h>

#include <cstring>

#include "common/glfont/GlyphTable.h"

void BitmapFont::MakeFontLists() {
  // Glyph rows are single bytes, packed one after the other.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  FontBase = glGenLists(GlyphCount);
  if (FontBase == 0) return;  // no context or no names left: no font
  for (int c = 0; c < GlyphCount; ++c) {
    glNewList(FontBase + c, GL_COMPILE);
    glBitmap(GlyphWidth, GlyphRows, 0.0f, 2.0f, 8.0f, 0.0f, GlyphTable[c]);
    glEndList();
  }
}

void BitmapFont::PrintFontText(const char* text) const {
  if (text == nullptr || FontBase == 0) return;
  glPushAttrib(GL_LIST_BIT);
  glListBase(FontBase);
  glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_UNSIGNED_BYTE, text);
  glPopAttrib();
}

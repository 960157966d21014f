#pragma once
// The X-Y-Z axes with their letters, at the current model-view matrix (the
// view transform), which is left as it was. The letters are placed before a
// 90-degree turn about x and the lines after it, so in the scene the green
// line lies along z next to "Z" and the blue one along y next to "Y".
#include "common/glfont/BitmapFont.h"

// Needs the font's lists made in the current context.
void DrawAxes(const BitmapFont& font);

#pragma once
// The ground: a 6 x 6 square in the plane y = -2.5 at the current model-view
// matrix, its texture repeated 8 times along each side, one face upward and
// one downward so that back-face culling shows the right one from either side.
#include "simulator/model/SimulationState.h"

// In the Land colour (ambient and diffuse; specular and shininess stay as they
// are). With TextureOn it enables GL_TEXTURE_2D and two-sided lighting, binds
// GroundTexture, and disables GL_TEXTURE_2D again at the end; two-sided
// lighting stays on. The model-view matrix is left as it was.
void DrawGround(const SimulationState& s);

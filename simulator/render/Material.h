#pragma once
// Front-face material colours of the viewer's drawing.
#include "simulator/model/SimulationState.h"

// Ambient and diffuse of the front faces := the table colour / 255, alpha 1.
// Specular and shininess are left as they are.
void SetFrontColor(const ColorTriple& color);

// The same for the given face (GL_FRONT or GL_BACK) with a colour in 0..1.
void SetAmbientDiffuse(unsigned face, float r, float g, float b, float a);

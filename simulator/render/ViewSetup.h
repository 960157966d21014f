#pragma once
// The viewer's OpenGL set-up and the view part of each frame, in the current
// rendering context.
#include "simulator/model/SimulationState.h"

// State for the whole run: depth test, back-face culling (counter-clockwise
// fronts), smooth shading, lighting with GL_LIGHT0 at (1, 150, 1) and
// GL_LIGHT5 at (150, 1, 1), given while the model-view matrix is the identity
// so that the lights stay fixed to the eye, GL_AUTO_NORMAL, GL_NORMALIZE.
// Leaves the matrix mode at GL_PROJECTION.
void InitGL();

// Perspective of `zoom` degrees of vertical view over the panel's width and
// height (a height below 1 counts as 1), near 0.1, far 500; viewport over the
// panel. Leaves the matrix mode at GL_MODELVIEW.
void Reproject(double zoom, int width, int height);

// Clears colour and depth, the colour to the BackGround entry with alpha 0.
void ClearFrame(const SimulationState& s);

// Model-view := the view transform: the translation, the rotations about x,
// y and z, then the mouse rotation (RotY + DragRotY about y, RotX + DragRotX
// about x). Leaves the matrix mode at GL_MODELVIEW.
void ApplyViewTransform(const SimulationState& s);

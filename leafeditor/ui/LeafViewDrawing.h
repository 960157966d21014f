#pragma once
// The OpenGL drawing of the leaf view: the fixed drawing state, and one whole
// frame of axes, mesh and control points. Needs the view's context current;
// touches no window.
#include "common/glfont/BitmapFont.h"
#include "leafeditor/model/EditorState.h"
#include "leafeditor/model/ViewSettings.h"

// Projection, shading, depth test, the light fixed to the eye and colour
// material. The selected point is drawn over its green point at the same
// depth, so a fragment passes the depth test when it is not farther.
void InitGL();

// One frame: clear, place the scene by the zoom position and the rotation,
// then DrawAxes (when shown), DrawLeaf and DrawControlPoints.
void RenderLeafView(const EditorState& s, const ViewSettings& v, int zoomPosition, const BitmapFont& font);

void DrawAxes(const ViewSettings& v, const BitmapFont& font);
void DrawLeaf(const EditorState& s, const ViewSettings& v);
void DrawControlPoints(const EditorState& s, const ViewSettings& v, const BitmapFont& font);

#pragma once
// What the view shows of the grid, worked out without drawing.
#include <string>

#include "common/text/FormatSettings.h"
#include "leafeditor/model/EditorState.h"

// The colour of a point's number: the selected point's first, then the
// number the "Source Point" spin shows, then the point colour.
enum class PointNumberColour { Selected, Source, Plain };
PointNumberColour PointNumberColourOf(const EditorState& s, int point);

// "Control Point : 1 (-0.33,1,0)": the selected point and its coordinates.
std::string ControlPointLabel(const EditorState& s, const FormatSettings& fs);

// Whether drawn triangle t (from 1 to NumTriangles) names only drawn points;
// a chosen leaf may hold triangles that name others, and they are skipped.
bool MeshTriangleDrawable(const EditorState& s, int t);

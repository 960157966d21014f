/*
 * Derives what the view labels from the editor state: the colour of a point's number, the caption
 * naming the selected point with its coordinates, and whether a mesh triangle can be drawn.
 */
#include "leafeditor/model/PointDisplay.h"

#include <cstddef>

#include "common/leaf/TriangleRange.h"
#include "common/text/Text.h"

PointNumberColour PointNumberColourOf(const EditorState& s, int point) {
  // The selected point ranks first, so it stays red even when it is also the source point.
  if (point == SelectedPoint(s)) return PointNumberColour::Selected;
  if (point == s.SpinEdit6.Value) return PointNumberColour::Source;
  return PointNumberColour::Plain;
}

std::string ControlPointLabel(const EditorState& s, const FormatSettings& fs) {
  const Point3D& p = s.ControlPoints[static_cast<std::size_t>(SelectedPoint(s))];
  return "Control Point : " + text::IntToStr(SelectedPoint(s)) + " (" + text::FloatToStr(p.X, fs) + "," +
         text::FloatToStr(p.Y, fs) + "," + text::FloatToStr(p.Z, fs) + ")";
}

bool MeshTriangleDrawable(const EditorState& s, int t) {
  // Index 0 is never drawn, and the size check stops a triangle count larger than the stored list
  // from reading past its end.
  if (t < 1 || t > s.NumTriangles || t >= static_cast<int>(s.MeshTriangles.size())) return false;
  return TriangleWithinPoints(s.MeshTriangles[static_cast<std::size_t>(t)], s.NumPoints);
}

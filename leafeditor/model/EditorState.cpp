/*
 * Maps an axis to its slider or coordinate. X and Y each pick their own field, and Z falls through
 * to the last return. The const overloads reuse the non-const ones through const_cast and only
 * read the result.
 */
#include "leafeditor/model/EditorState.h"

ControlValue& TranslationSlider(EditorState& s, Axis axis) {
  switch (axis) {
    case Axis::X: return s.TrackBar2;
    case Axis::Y: return s.TrackBar3;
    case Axis::Z: break;
  }
  return s.TrackBar4;
}

ControlValue& ScaleSlider(EditorState& s, Axis axis) {
  switch (axis) {
    case Axis::X: return s.TrackBar5;
    case Axis::Y: return s.TrackBar6;
    case Axis::Z: break;
  }
  return s.TrackBar7;
}

const ControlValue& TranslationSlider(const EditorState& s, Axis axis) {
  return TranslationSlider(const_cast<EditorState&>(s), axis);
}

const ControlValue& ScaleSlider(const EditorState& s, Axis axis) {
  return ScaleSlider(const_cast<EditorState&>(s), axis);
}

double& Coordinate(Point3D& p, Axis axis) {
  switch (axis) {
    case Axis::X: return p.X;
    case Axis::Y: return p.Y;
    case Axis::Z: break;
  }
  return p.Z;
}

double Coordinate(const Point3D& p, Axis axis) { return Coordinate(const_cast<Point3D&>(p), axis); }

/*
 * Turns each user action on the grid's controls into changes of EditorState. Spin handlers act
 * only when ControlValue::Set reports a change. A slider move always recomputes the coordinate
 * from the slider's clamped value. A grid-size change rebuilds through BuildGrid, runs
 * DefaultValueClick, and then runs FollowSelection.
 */
#include "leafeditor/model/GridCommands.h"

#include <cstddef>

#include "leafeditor/model/ControlGrid.h"

namespace {

// The selection spin's handler: LValue follows the selection.
void SelectionChanged(EditorState& s) { s.SpinEdit4.Set(s.SpinEdit1.Value); }

void SetSelection(EditorState& s, int value) {
  // SelectRight on the last point is clamped back to it; Set then reports no change and nothing
  // follows.
  if (!s.SpinEdit1.Set(value)) return;
  SelectionChanged(s);
  FollowSelection(s);
}

void GridSizeChanged(EditorState& s) {
  BuildGrid(s);
  DefaultValueClick(s);
  FollowSelection(s);
}

}  // namespace

void ChangeSelection(EditorState& s, int value) { SetSelection(s, value); }
void SelectLeft(EditorState& s) { SetSelection(s, s.SpinEdit1.Value - 1); }
void SelectRight(EditorState& s) { SetSelection(s, s.SpinEdit1.Value + 1); }
// With 3 columns, up from point 5 asks for 2, and up from point 2 asks for -1, which clamps to 1.
void SelectUp(EditorState& s) { SetSelection(s, s.SpinEdit1.Value - s.GridColumns); }
void SelectDown(EditorState& s) { SetSelection(s, s.SpinEdit1.Value + s.GridColumns); }

void MoveTranslationSlider(EditorState& s, Axis axis, int position) {
  ControlValue& slider = TranslationSlider(s, axis);
  // The stored value, not the requested one, becomes the coordinate: a request of 250 is clamped
  // to 200 and gives 2.0.
  slider.Set(position);
  Point3D& p = s.ControlPoints[static_cast<std::size_t>(SelectedPoint(s))];
  Coordinate(p, axis) = static_cast<double>(slider.Value / 100.0L);
  FollowSelection(s);
}

void MoveScaleSlider(EditorState& s, Axis axis, int position) {
  if (!ScaleSlidersEnabled(s)) return;
  ControlValue& slider = ScaleSlider(s, axis);
  slider.Set(position);
  // X scale at P = 50 with 5 rows: j = 1 gives 0.33 + 0.5 = 0.83, measured from the built place
  // and not from the current one.
  const long double p = slider.Value;
  std::size_t m = 1;
  for (const GridPlace& place : GridPlaces(s.GridColumns, s.GridRows)) {
    Point3D& point = s.ControlPoints[m++];
    switch (axis) {
      case Axis::X:
        point.X = static_cast<double>(GridX(place.J, s.GridRows) + p * place.J / 100.0L);
        point.Z = 0;
        break;
      case Axis::Y:
        point.Y = static_cast<double>(GridY(place.I, s.GridColumns) + p * place.I / 100.0L);
        point.Z = 0;
        break;
      case Axis::Z:
        // Applied to the Z as it stands, so each move multiplies again.
        if (point.Z != 0) point.Z = static_cast<double>(point.Z * p / 100.0L);
        break;
    }
  }
  FollowSelection(s);
}

void ToggleScaleLock(EditorState& s) {
  s.ScaleLocked = !s.ScaleLocked;
  s.Button4Caption = s.ScaleLocked ? "UnLock" : "Lock";
}

void DefaultValueClick(EditorState&) {}

void ChangeSourcePoint(EditorState& s, int value) {
  if (!s.SpinEdit6.Set(value)) return;
  s.SourcePoint = s.SpinEdit6.Value;
  FollowSelection(s);
}

void ChangeGridColumns(EditorState& s, int value) {
  // An even value goes down to the odd count below it, so a request of 4 while at 3 stays 3 and
  // nothing rebuilds.
  if (!s.SpinEdit2.Set(OddGridCount(value))) return;
  s.GridColumns = s.SpinEdit2.Value;
  GridSizeChanged(s);
}

void ChangeGridRows(EditorState& s, int value) {
  if (!s.SpinEdit3.Set(OddGridCount(value))) return;
  s.GridRows = s.SpinEdit3.Value;
  GridSizeChanged(s);
}

void NewGrid(EditorState& s) {
  BuildGrid(s);
  FollowSelection(s);
}

void ChangeLValue(EditorState& s, int value) { s.SpinEdit4.Set(value); }
void ChangeRValue(EditorState& s, int value) { s.SpinEdit5.Set(value); }

void SetPointClick(EditorState& s) {
  const int l = s.SpinEdit4.Value, r = s.SpinEdit5.Value;
  if (l == r) return;
  // Copies all three coordinates of point RValue onto point LValue; point RValue itself stays
  // where it is.
  s.ControlPoints[static_cast<std::size_t>(l)] = s.ControlPoints[static_cast<std::size_t>(r)];
  FollowSelection(s);
}

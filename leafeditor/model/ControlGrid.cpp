/*
 * Lays out the odd-sized control grid and keeps the translation sliders on the selected point.
 * BuildGrid normalises the counts through OddGridCount, then fills ControlPoints from 1 with
 * GridPlaces, GridX and GridY, and fills MeshTriangles from GridMeshTriangles. FollowSelection
 * copies the selected point's coordinates into the sliders and writes clamped positions back.
 * StartEditor runs BuildGrid and then FollowSelection, starting from the spin values.
 */
#include "leafeditor/model/ControlGrid.h"

#include <algorithm>
#include <cstddef>

#include "common/text/Text.h"
#include "leafeditor/model/GridTriangulation.h"

std::vector<GridPlace> GridPlaces(int columns, int rows) {
  // For 3 columns and 5 rows, hr = 3 and hc = 2, so i runs from 2 down to -2 and j from -1 to 1,
  // giving 15 places with the top row first.
  const int hr = rows / 2 + 1, hc = columns / 2 + 1;
  std::vector<GridPlace> places;
  for (int i = rows - hr; i >= hr - rows; --i)
    for (int j = hc - columns; j <= columns - hc; ++j) places.push_back({i, j});
  return places;
}

long double GridX(int j, int rows) {
  const long double hr = rows / 2 + 1;
  // j = 1 with 5 rows gives 100 / 3 = 33.33, rounded half-even to 33, so X = 0.33.
  return text::RoundHalfEven(100.0L * j / hr) / 100.0L;
}

long double GridY(int i, int columns) {
  const long double hc = columns / 2 + 1;
  return text::RoundHalfEven(100.0L * i / hc) / 100.0L;
}

int OddGridCount(int value) {
  const int v = std::clamp(value, 3, 11);
  // 12 clamps to 11, 4 goes down to 3, and 2 clamps up to 3.
  return v % 2 == 0 ? v - 1 : v;
}

void BuildGrid(EditorState& s) {
  s.GridColumns = OddGridCount(s.GridColumns);
  s.GridRows = OddGridCount(s.GridRows);
  const int c = s.GridColumns, r = s.GridRows;
  s.GridPointCount = c * r;
  s.NumPoints = c * r;
  s.NumTriangles = 2 * (c - 1) * (r - 1);

  s.SourcePoint = c / 2 + 1;
  if (s.SpinEdit6.Set(s.SourcePoint)) s.SourcePoint = s.SpinEdit6.Value;
  // Lowering the selection spin's maximum can pull the selection down; LValue then follows it, as
  // the selection handler would.
  if (s.SpinEdit1.SetMax(s.GridPointCount)) s.SpinEdit4.Set(s.SpinEdit1.Value);

  std::size_t m = 1;
  for (const GridPlace& place : GridPlaces(c, r)) {
    s.ControlPoints[m++] =
        Point3D{static_cast<double>(GridX(place.J, r)), static_cast<double>(GridY(place.I, c)), 0};
  }
  std::size_t t = 1;
  for (const TriangleIndices& triangle : GridMeshTriangles(c, r)) s.MeshTriangles[t++] = triangle;
}

namespace {

int SliderPositionFor(double coordinate) {
  // 0.337 becomes 33.7 and rounds to 34; a coordinate of 5 becomes 500 and is limited to 200.
  return static_cast<int>(std::clamp<std::int64_t>(text::RoundHalfEven(100.0L * coordinate), -200, 200));
}

}  // namespace

void FollowSelection(EditorState& s) {
  Point3D& p = s.ControlPoints[static_cast<std::size_t>(SelectedPoint(s))];
  // Each write-back leaves the coordinate on its slider's position, so two
  // rounds settle it; the bound only guards against a value that never does.
  for (int round = 0; round < 8; ++round) {
    bool moved = false;
    for (Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
      ControlValue& slider = TranslationSlider(s, axis);
      if (slider.Set(SliderPositionFor(Coordinate(p, axis)))) {
        Coordinate(p, axis) = static_cast<double>(slider.Value / 100.0L);
        moved = true;
        // Stops at the first axis that moved, so the next round restarts from X, as the redraw
        // would.
        break;
      }
    }
    if (!moved) return;
  }
}

void StartEditor(EditorState& s) {
  s.ScaleLocked = false;
  s.Button4Caption = "Lock";
  s.GridColumns = s.SpinEdit2.Value;
  s.GridRows = s.SpinEdit3.Value;
  s.GridPointCount = s.GridColumns * s.GridRows;
  s.SourcePoint = s.GridColumns / 2 + 1;
  s.SpinEdit6.Set(s.SourcePoint);
  BuildGrid(s);
  // Takes the source point back from the spin, which keeps it within 1 to 121.
  s.SourcePoint = s.SpinEdit6.Value;
  FollowSelection(s);
}

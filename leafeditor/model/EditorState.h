#pragma once
// Everything the leaf-shape editor knows: the control grid, the positions of
// the grid's controls, and the leaf library with its parsed leaves. Fields
// carry the names of the editor's globals and controls, so that the window
// binds each control to its value here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/files/FileStamp.h"
#include "common/leaf/LeafRecords.h"
#include "leafeditor/model/ControlValue.h"

enum class Axis { X, Y, Z };

struct EditorState {
  // --- The control grid ---
  std::array<Point3D, Leaf3D::MaxPoints + 1> ControlPoints{};                // 1..121
  std::array<TriangleIndices, Leaf3D::TriangleCapacity + 1> MeshTriangles{};  // 1..200
  std::int32_t GridColumns = 3;
  std::int32_t GridRows = 5;
  std::int32_t GridPointCount = 0;
  std::int32_t NumPoints = 0;     // points drawn
  std::int32_t NumTriangles = 0;  // triangles drawn
  std::int32_t SourcePoint = 0;
  bool ScaleLocked = false;

  // --- The grid's controls ---
  ControlValue SpinEdit1{1, 121, 1};  // "Control Point": the selected point
  ControlValue SpinEdit2{3, 11, 3};   // "Column", odd values only
  ControlValue SpinEdit3{3, 11, 5};   // "Row", odd values only
  ControlValue SpinEdit4{1, 121, 1};  // "Set" LValue: the point that moves
  ControlValue SpinEdit5{1, 121, 1};  // "Set" RValue: the point it moves to
  ControlValue SpinEdit6{1, 121, 1};  // "Source Point"
  ControlValue TrackBar2{-200, 200, 0};  // "Point Translation" X, hundredths
  ControlValue TrackBar3{-200, 200, 0};  // "Point Translation" Y
  ControlValue TrackBar4{-200, 200, 0};  // "Point Translation" Z
  ControlValue TrackBar5{-200, 200, 0};  // "Leaf Scale" X
  ControlValue TrackBar6{-200, 200, 0};  // "Leaf Scale" Y
  ControlValue TrackBar7{-200, 200, 1};  // "Leaf Scale" Z
  std::string Button4Caption = "Lock";   // the scale sliders are enabled while it reads "Lock"

  // --- The leaf library ---
  std::vector<std::string> LeafLibrary;  // the library text, line by line
  // The file as the library last read or wrote it; none at start and after
  // "Clear Library".
  std::optional<files::FileStamp> LibraryFileStamp;
  std::vector<Leaf3D> Leaves = std::vector<Leaf3D>(LeafTableCapacity + 1);  // 1..1000
  std::int32_t LeafCount = 0;
  // The "Edit Leaf" list: its entries, its text and the entry chosen (-1 for none).
  std::vector<std::string> ComboBox1Items;
  std::string ComboBox1Text;
  int ComboBox1ItemIndex = -1;
};

ControlValue& TranslationSlider(EditorState& s, Axis axis);
ControlValue& ScaleSlider(EditorState& s, Axis axis);
const ControlValue& TranslationSlider(const EditorState& s, Axis axis);
const ControlValue& ScaleSlider(const EditorState& s, Axis axis);
double& Coordinate(Point3D& p, Axis axis);
double Coordinate(const Point3D& p, Axis axis);

// The selected point (the value of SpinEdit1).
inline int SelectedPoint(const EditorState& s) { return s.SpinEdit1.Value; }
inline bool ScaleSlidersEnabled(const EditorState& s) { return !s.ScaleLocked; }

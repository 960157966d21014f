#pragma once
// What the leaf view shows and how it is turned: the display switches of the
// view's menu, its four colours, and the rotation that mouse drags give it.
// No drawing here; the view reads these at every frame.
#include <cstdint>
#include <string>

#include "common/dialog/DialogService.h"

struct ViewSettings {
  bool PolygonMode = false;      // triangles filled instead of outlined
  bool UseNormals = true;        // a face normal with each filled triangle
  bool ShowAxes = true;
  bool LeafAxisLabels = true;    // the axes name the leaf's edges, not X, Y, Z
  bool ShowPointNumbers = true;
  RGBColor LeafColor{150, 255, 150};
  RGBColor BackgroundColor{0, 0, 0};
  RGBColor LineColor{255, 255, 255};
  RGBColor PointColor{255, 255, 0};

  // Degrees: about the y axis and the x axis, from finished drags and from the
  // drag in progress.
  float RotY = 0, RotX = 0;
  float DragRotY = 0, DragRotX = 0;
  std::int32_t DownX = 0, DownY = 0;  // where the last button went down, view pixels
};

// The menu's display switches. Each flips its flag and gives the item's new
// caption: the action of its next click.
enum class DisplaySwitch { Polygon, UseNormal, XYZAxis, LeafAxis, PointNumber };
std::string SwitchDisplay(ViewSettings& v, DisplaySwitch which);

// The view's colours, each chosen with the colour dialog starting at its
// current value; a cancelled dialog leaves it as it was.
enum class ViewColour { Leaf, Background, Line, Point };
RGBColor& ColourOf(ViewSettings& v, ViewColour which);
void ChooseViewColour(ViewSettings& v, ViewColour which, DialogService& dialogs);

// The mouse on the view; each gives the text of the last-event label.
// Any button going down remembers where; a move with the left button held
// turns the scene by half a degree per pixel (horizontal motion about the y
// axis, vertical about the x axis); any button coming up keeps the turn.
std::string ViewMouseDown(ViewSettings& v, int x, int y);
std::string ViewDragMove(ViewSettings& v, int x, int y);
std::string ViewMouseUp(ViewSettings& v, int x, int y);

// The zoom slider's position P puts the scene P / 10 units in front of the eye.
inline double ViewDistance(int zoomPosition) { return zoomPosition / 10.0; }

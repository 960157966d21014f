/*
 * Flips the view's display switches, picks its colours and turns mouse events into rotation, each
 * mouse call returning the last-event caption. A drag's turn is kept apart in DragRotY and
 * DragRotX so the view can draw it live. It is only folded into RotY and RotX when the button
 * comes up, and the drag fields then go back to zero.
 */
#include "leafeditor/model/ViewSettings.h"

#include "common/text/Text.h"

std::string SwitchDisplay(ViewSettings& v, DisplaySwitch which) {
  switch (which) {
    case DisplaySwitch::Polygon:
      v.PolygonMode = !v.PolygonMode;
      return v.PolygonMode ? "Wireframe" : "PolyGon";
    case DisplaySwitch::UseNormal:
      v.UseNormals = !v.UseNormals;
      return v.UseNormals ? "Auto Normal" : "Actual Normal";
    case DisplaySwitch::XYZAxis:
      v.ShowAxes = !v.ShowAxes;
      return v.ShowAxes ? "Hide XYZ-Axis" : "Show XYZ-Axis";
    case DisplaySwitch::LeafAxis:
      // Switching the labels shows the axes again, whatever their item says.
      v.ShowAxes = true;
      v.LeafAxisLabels = !v.LeafAxisLabels;
      return v.LeafAxisLabels ? "Hide Leaf-Axis" : "Show Leaf-Axis";
    case DisplaySwitch::PointNumber:
      // PointNumber falls through to the shared tail after the switch, which also handles any
      // value outside the enum.
      break;
  }
  v.ShowPointNumbers = !v.ShowPointNumbers;
  return v.ShowPointNumbers ? "Hide Point Number" : "Show Point Number";
}

RGBColor& ColourOf(ViewSettings& v, ViewColour which) {
  switch (which) {
    case ViewColour::Leaf:
      return v.LeafColor;
    case ViewColour::Background:
      return v.BackgroundColor;
    case ViewColour::Line:
      return v.LineColor;
    case ViewColour::Point:
      break;
  }
  return v.PointColor;
}

void ChooseViewColour(ViewSettings& v, ViewColour which, DialogService& dialogs) {
  RGBColor& colour = ColourOf(v, which);
  if (const auto chosen = dialogs.PickColor(colour)) {
    // Each component is one byte of the chosen colour.
    colour = RGBColor{chosen->R & 255, chosen->G & 255, chosen->B & 255};
  }
}

namespace {

std::string MouseText(const char* what, int x, int y) {
  return std::string(what) + ": " + text::IntToStr(x) + ", " + text::IntToStr(y);
}

}  // namespace

std::string ViewMouseDown(ViewSettings& v, int x, int y) {
  v.DownX = x;
  v.DownY = y;
  return MouseText("down", x, y);
}

std::string ViewDragMove(ViewSettings& v, int x, int y) {
  // Measured from where the button went down, not from the last move, so each move replaces the
  // drag's turn instead of adding to it: down at x 10, move to x 50 gives 20 degrees about y.
  v.DragRotY = static_cast<float>((static_cast<double>(x) - v.DownX) / 2);
  v.DragRotX = static_cast<float>((static_cast<double>(y) - v.DownY) / 2);
  return MouseText("move", x, y);
}

std::string ViewMouseUp(ViewSettings& v, int x, int y) {
  v.RotY += v.DragRotY;
  v.DragRotY = 0;
  v.RotX += v.DragRotX;
  v.DragRotX = 0;
  return MouseText("up", x, y);
}

// The view's pop-up menu: its items, and the display switches whose captions
// name the action of their next click.
#include <string>
#include <vector>

#include "tests/leafeditor/ui/EditorWindowFixture.h"

namespace {

using PopupMenu = EditorWindowTest;

// Both the object name and the text of each action are checked, by position, against twelve pairs.
TEST_F(PopupMenu, ItemsInOrderWithTheirCaptionsAtStart) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"NewGrid1", "New Grid"},
      {"OpenLeafLibrary1", "Open Leaf Library"},
      {"Polygon1", "Polygon"},
      {"UseNormal1", "Use Normal"},
      {"XYZAxis1", "Hide XYZ-Axis"},
      {"HideLeafAxis1", "Hide Leaf-Axis"},
      {"HidePointNumber1", "Hide Point Number"},
      {"SavetoLeafLibrary1", "Save to Leaf Library"},
      {"ClearLibrary1", "Clear Library"},
      {"SetBackgroundColor1", "Set Background Color"},
      {"Setline1", "Set Line Color"},
      {"SetPointColor1", "Set Point Color"}};
  const QList<QAction*> actions = form->PopupMenu1->actions();
  // The sizes must match first, so the loop below indexes only existing actions.
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actions[static_cast<qsizetype>(i)]->objectName().toStdString(), expected[i].first);
    EXPECT_EQ(actions[static_cast<qsizetype>(i)]->text().toStdString(), expected[i].second);
  }
}

// Each case names its menu item and its ViewSettings flag through pointers to members. Two clicks
// must invert the flag and then restore it. The caption after the second click is compared exactly
// as given, not with the caption at start.
TEST_F(PopupMenu, EachSwitchFlipsItsFlagAndCaptionsItsNextAction) {
  struct Case {
    vcl::MenuItem* TForm1::*item;
    bool ViewSettings::*flag;
    bool initially;
    const char* afterFirst;
    const char* afterSecond;
  };
  const Case cases[] = {
      {&TForm1::Polygon1, &ViewSettings::PolygonMode, false, "Wireframe", "PolyGon"},
      {&TForm1::UseNormal1, &ViewSettings::UseNormals, true, "Actual Normal", "Auto Normal"},
      {&TForm1::XYZAxis1, &ViewSettings::ShowAxes, true, "Show XYZ-Axis", "Hide XYZ-Axis"},
      {&TForm1::HideLeafAxis1, &ViewSettings::LeafAxisLabels, true, "Show Leaf-Axis", "Hide Leaf-Axis"},
      {&TForm1::HidePointNumber1, &ViewSettings::ShowPointNumbers, true, "Show Point Number", "Hide Point Number"},
  };
  for (const Case& c : cases) {
    // The member pointer is applied to the raw form pointer.
    vcl::MenuItem* item = form.get()->*c.item;
    // The item's name is printed with any failure inside this loop.
    SCOPED_TRACE(item->objectName().toStdString());
    EXPECT_EQ(form->View().*c.flag, c.initially);
    item->trigger();
    EXPECT_EQ(item->Caption(), c.afterFirst);
    EXPECT_EQ(form->View().*c.flag, !c.initially);
    item->trigger();
    EXPECT_EQ(item->Caption(), c.afterSecond);
    EXPECT_EQ(form->View().*c.flag, c.initially);
  }
}

// Pixels of the red x axis well right of the grid, and of a "Top Edge" or
// "Y" label at the top or bottom end of the y axis.
struct AxisPixels {
  // Counts of matching pixels, one per probe region.
  int xAxis, topLabel, bottomLabel;
};

TEST_F(PopupMenu, AxesAndTheirLabelsFollowTheSwitches) {
  // Counts red pixels in a 1x3 column across the x axis at x = 1.5, and green pixels in a 64x14
  // box above (0, 2.2) and a 90x16 box around (0, -2.2).
  const auto look = [this] {
    const QImage frame = Frame();
    const QPoint axis = PixelOf(1.5, 0, 0), top = PixelOf(0, 2.2, 0), bottom = PixelOf(0, -2.2, 0);
    return AxisPixels{Count(frame, QRect(axis.x(), axis.y() - 1, 1, 3), 255, 0, 0),
                      Count(frame, QRect(top.x(), top.y() - 13, 64, 14), 0, 255, 0),
                      Count(frame, QRect(bottom.x() + 1, bottom.y() - 13, 90, 16), 0, 255, 0)};
  };
  const AxisPixels leafLabels = look();
  EXPECT_GT(leafLabels.xAxis, 0);
  // More than 20 green pixels at the top end shows that the "Top Edge" label is drawn.
  EXPECT_GT(leafLabels.topLabel, 20) << "Top Edge";

  // Hiding the axes also removes both labels, so all three counts drop to zero.
  form->XYZAxis1->trigger();
  const AxisPixels hidden = look();
  EXPECT_EQ(hidden.xAxis, 0);
  EXPECT_EQ(hidden.topLabel, 0);
  EXPECT_EQ(hidden.bottomLabel, 0);

  // Switching the labels shows the axes again; the axes item keeps its caption.
  form->HideLeafAxis1->trigger();
  // The leaf-axis switch turns ShowAxes back on without giving XYZAxis1 its "Hide" caption again.
  EXPECT_EQ(form->XYZAxis1->Caption(), "Show XYZ-Axis");
  EXPECT_TRUE(form->View().ShowAxes);
  const AxisPixels xyz = look();
  EXPECT_GT(xyz.xAxis, 0);
  EXPECT_EQ(xyz.topLabel, 0) << "no label at the top end of y";
  EXPECT_GT(xyz.bottomLabel, 5) << "\"Y\" at the bottom end";
  // The same bottom box holds fewer green pixels for "Y" than for the leaf label.
  EXPECT_LT(xyz.bottomLabel, leafLabels.bottomLabel) << "\"Y\" is shorter than \"Bottom Edge\"";
}

TEST_F(PopupMenu, HidingPointNumbersLeavesThePoints) {
  const QPoint p3 = PixelOf(0.33, 1, 0);
  form->HidePointNumber1->trigger();
  const QImage frame = Frame();
  // No yellow stays in point 3's number cell, while the point itself is still drawn green.
  EXPECT_EQ(Count(frame, NumberCell(p3), 255, 255, 0), 0);
  EXPECT_TRUE(Near(frame.pixel(PointPixel(0.33, 1)), 0, 255, 0));
}

TEST_F(PopupMenu, NewGridPutsMovedPointsBack) {
  form->TrackBar2->SetPosition(150);  // as the model does when it follows the selection
  // Point 1 is selected at start, so the slider's 150 hundredths land in ControlPoints[1].X.
  ASSERT_DOUBLE_EQ(state->ControlPoints[1].X, 1.5);
  form->NewGrid1->trigger();
  EXPECT_DOUBLE_EQ(state->ControlPoints[1].X, -0.33);
  // Both the model and the caption return to the grid's start place of point 1.
  EXPECT_EQ(form->Label7->Caption(), "Control Point : 1 (-0.33,1,0)");
}

}  // namespace

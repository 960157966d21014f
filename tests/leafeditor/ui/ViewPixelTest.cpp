// What the leaf view draws, read from its frame.
#include <QImage>

#include "tests/leafeditor/ui/EditorWindowFixture.h"

namespace {

using ViewPixels = EditorWindowTest;

// The default grid's points, numbered from 1: three columns at x -0.33, 0,
// 0.33 and five rows from y 1 down to -1.
QPointF GridPoint(int m) { return {-0.33 + 0.33 * ((m - 1) % 3), 1 - 0.5 * ((m - 1) / 3)}; }

TEST_F(ViewPixels, StartUpShowsTheGridAsTheUserFirstSeesIt) {
  const QImage frame = Frame();
  EXPECT_TRUE(Near(frame.pixel(3, 3), 0, 0, 0)) << "black background";

  // Point 1 is selected: red over its green point, numbered in red; point 2,
  // the source point, numbered in magenta; the others green, in yellow.
  const QPoint p1 = PointPixel(-0.33, 1);
  EXPECT_TRUE(Near(frame.pixel(p1), 255, 0, 0)) << std::hex << frame.pixel(p1);
  EXPECT_GT(Count(frame, NumberCell(PixelOf(-0.33, 1, 0)), 255, 0, 0), 3);
  EXPECT_GT(Count(frame, NumberCell(PixelOf(0, 1, 0)), 255, 0, 255), 3);
  for (int m : {3, 4, 6, 15}) {
    const QPointF p = GridPoint(m);
    EXPECT_TRUE(Near(frame.pixel(PointPixel(p.x(), p.y())), 0, 255, 0)) << "point " << m;
    EXPECT_GT(Count(frame, NumberCell(PixelOf(p.x(), p.y(), 0), m > 9 ? 2 : 1), 255, 255, 0), 3) << "number " << m;
  }

  // White outlines: the left edge between points 1 and 4.
  const QPoint edge = PixelOf(-0.33, 0.75, 0);
  EXPECT_GT(Count(frame, QRect(edge.x() - 1, edge.y(), 3, 1), 255, 255, 255), 0);
  // The leaf-edge labels: "Top Edge" in green above the grid, "Left Edge" in red.
  const QPoint top = PixelOf(0, 2.2, 0);
  EXPECT_GT(Count(frame, QRect(top.x(), top.y() - 13, 64, 14), 0, 255, 0), 20);
  const QPoint left = PixelOf(-2.2, 0, 0);
  EXPECT_GT(Count(frame, QRect(left.x(), left.y() - 13, 72, 14), 255, 0, 0), 20);
}

TEST_F(ViewPixels, TheSelectedPointIsDrawnRedWhereverTheSelectionGoes) {
  form->SpinEdit1->SetValue(5);
  const QImage frame = Frame();
  EXPECT_TRUE(Near(frame.pixel(PointPixel(0, 0.5)), 255, 0, 0));
  EXPECT_TRUE(Near(frame.pixel(PointPixel(-0.33, 1)), 0, 255, 0));
  EXPECT_GT(Count(frame, NumberCell(PixelOf(-0.33, 1, 0)), 255, 255, 0), 3) << "number 1 back in yellow";
}

// The light sits at the eye; the mesh's triangles face away from it, so a
// face normal leaves only the ambient part (0.7 of the colour), while the
// start-up normal (0, 0, 1) faces the eye and adds the diffuse half.
TEST_F(ViewPixels, FilledModeLitByFaceNormalsOrByTheNormalLastSent) {
  const QPoint inside = PixelOf((-0.33 + 0 - 0.33) / 3, (1 + 1 + 0.5) / 3, 0);  // triangle (1, 2, 4)
  const QPoint edge = PixelOf(-0.33, 0.75, 0);
  struct Step {
    vcl::MenuItem* TForm1::*item;
    int r, g, b;
  };
  // No normal sent yet: the start-up one; then each triangle its own; then
  // the last triangle's, which faces away as well.
  const Step steps[] = {{&TForm1::UseNormal1, -1, -1, -1},
                        {&TForm1::Polygon1, 180, 255, 180},
                        {&TForm1::UseNormal1, 105, 178, 105},
                        {&TForm1::UseNormal1, 105, 178, 105}};
  for (const Step& step : steps) {
    (form.get()->*step.item)->trigger();
    if (step.r < 0) continue;
    const QImage frame = Frame();
    EXPECT_TRUE(Near(frame.pixel(inside), step.r, step.g, step.b, 3)) << std::hex << frame.pixel(inside);
    EXPECT_EQ(Count(frame, QRect(edge.x() - 1, edge.y(), 3, 1), 255, 255, 255), 0) << "no outline";
  }
  (form.get()->*(&TForm1::Polygon1))->trigger();
  const QImage outlines = Frame();
  EXPECT_TRUE(Near(outlines.pixel(inside), 0, 0, 0));
}

TEST_F(ViewPixels, ZoomSliderMovesTheSceneAwayAndBack) {
  // Point 10 at (-0.33, -0.5) lands elsewhere at each distance.
  for (int position : {150, 30, 70}) {
    form->TrackBar1->SetPosition(position);
    const QImage frame = Frame();
    const QPoint p10 = PixelOf(-0.33, -0.5, 0, 0, 0, position) + QPoint(-1, 0);
    EXPECT_TRUE(Near(frame.pixel(p10), 0, 255, 0)) << "zoom " << position;
  }
}

}  // namespace

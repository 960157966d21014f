// The mouse on the view: the last-event label and the rotation of drags.
#include <QApplication>
#include <QMouseEvent>

#include "tests/leafeditor/ui/EditorWindowFixture.h"
#include "tests/support/WindowSystemInput.h"

namespace {

// Every event goes straight to GLView through QApplication::sendEvent, so the view's handlers run
// at once and in order, with no window system and no event loop between them.
class ViewMouse : public EditorWindowTest {
 protected:
  // `button` is the button that changed and `held` the buttons down after the event, as Qt fills
  // them: a press holds its own button and a release holds none. The global position is taken from
  // the view so that both positions name the same spot.
  void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
    QMouseEvent e(type, QPointF(at), QPointF(form->GLView->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(form->GLView, &e);
  }
  // The whole displacement comes in one move, so a drag of (dx, dy) reaches the view as a single
  // step.
  void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
    Send(QEvent::MouseButtonPress, button, button, from);
    Send(QEvent::MouseMove, Qt::NoButton, button, to);
    Send(QEvent::MouseButtonRelease, button, Qt::NoButton, to);
  }
  std::string Label1() const { return form->Label1->Caption(); }
};

TEST_F(ViewMouse, LabelShowsEachEventWithItsViewPixels) {
  // The label starts as ">" before any event.
  EXPECT_EQ(Label1(), ">");
  Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {100, 120});
  EXPECT_EQ(Label1(), "down: 100, 120");
  Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {141, 97});
  EXPECT_EQ(Label1(), "move: 141, 97");
  Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {141, 97});
  EXPECT_EQ(Label1(), "up: 141, 97");
  // A move without the left button held is no drag.
  Send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {20, 30});
  // The label still shows the release, so this move did not update it.
  EXPECT_EQ(Label1(), "up: 141, 97");
}

// The turn of a drag is kept apart in DragRotY while the button is down and is added into RotY on
// release.
TEST_F(ViewMouse, LeftDragsTurnTheSceneHalfADegreePerPixelAndAccumulate) {
  Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {100, 100});
  Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {140, 100});
  // A move of 140 - 100 = 40 pixels to the right at half a degree per pixel gives 20.
  EXPECT_FLOAT_EQ(form->View().DragRotY, 20);
  EXPECT_FLOAT_EQ(form->View().RotY, 0);
  // Drawn during the drag: point 3 turned 20 degrees about the y axis.
  EXPECT_TRUE(Near(Frame().pixel(PointPixel(0.33, 1, 20)), 0, 255, 0));
  Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {140, 100});
  EXPECT_FLOAT_EQ(form->View().RotY, 20);
  EXPECT_FLOAT_EQ(form->View().DragRotY, 0);

  // The next drag starts from the kept turn; vertical motion turns about x.
  Drag(Qt::LeftButton, {10, 10}, {50, 40});
  // Here dx = 40 adds 20 to the kept 20, giving 40, and dy = 30 gives 15 about x.
  EXPECT_FLOAT_EQ(form->View().RotY, 40);
  EXPECT_FLOAT_EQ(form->View().RotX, 15);
  const QImage frame = Frame();
  EXPECT_TRUE(Near(frame.pixel(PointPixel(0.33, 1, 40, 15)), 0, 255, 0));
  // Point 1, at -0.33, is the selected point, so it is drawn red where point 3 is green.
  EXPECT_TRUE(Near(frame.pixel(PointPixel(-0.33, 1, 40, 15)), 255, 0, 0));
}

TEST_F(ViewMouse, OtherButtonsTellTheirEventsButTurnNothing) {
  const QImage before = Frame();
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    Send(QEvent::MouseButtonPress, button, button, {100, 100});
    EXPECT_EQ(Label1(), "down: 100, 100");
    Send(QEvent::MouseMove, Qt::NoButton, button, {180, 150});
    // A move with only the right or middle button held leaves the press in the label.
    EXPECT_EQ(Label1(), "down: 100, 100");
    Send(QEvent::MouseButtonRelease, button, Qt::NoButton, {180, 150});
    EXPECT_EQ(Label1(), "up: 180, 150");
  }
  EXPECT_FLOAT_EQ(form->View().RotY, 0);
  EXPECT_FLOAT_EQ(form->View().RotX, 0);
  // The frame is compared pixel for pixel with the one taken before, so any turn would fail here.
  EXPECT_EQ(Frame(), before);
}

// The window system's way: Qt asks for the context menu on the right press,
// but the release is the view's, and the menu comes after it.
TEST_F(ViewMouse, RightClickWritesUpAndOpensTheMenuOnTheRelease) {
  // This test uses real window-system input rather than sendEvent, so Qt's own context-menu
  // handling takes part.
  window_input::Press(form->GLView, Qt::RightButton, {100, 120});
  EXPECT_EQ(Label1(), "down: 100, 120");
  // The short wait lets a menu opened by the press show, so the check below would see it.
  QTest::qWait(20);
  EXPECT_FALSE(form->PopupMenu1->isVisible());
  window_input::Release(form->GLView, Qt::RightButton, {104, 121});
  EXPECT_EQ(Label1(), "up: 104, 121");
  ASSERT_TRUE(window_input::ShowsSoon(form->PopupMenu1));
  // The menu is closed so that the middle-button part starts with none showing.
  ASSERT_TRUE(window_input::Close(form->PopupMenu1));

  // Every button's release writes its place.
  window_input::Press(form->GLView, Qt::MiddleButton, {30, 40});
  window_input::Release(form->GLView, Qt::MiddleButton, {31, 40});
  EXPECT_EQ(Label1(), "up: 31, 40");
  // The middle release writes its place but opens no menu.
  QTest::qWait(20);
  EXPECT_FALSE(form->PopupMenu1->isVisible());
}

TEST_F(ViewMouse, TheKeyboardOpensTheMenuOfTheFocusedView) {
  // The key reaches the view only while it has focus.
  ASSERT_TRUE(window_input::Focus(form->GLView));
  window_input::KeyClick(form->GLView, Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(window_input::ShowsSoon(form->PopupMenu1));
  ASSERT_TRUE(window_input::Close(form->PopupMenu1));
  // Focus is set again after the menu closes, so the second key goes to the view as well.
  ASSERT_TRUE(window_input::Focus(form->GLView));
  // The menu key is pressed through xdotool on the display, so the test is skipped where that tool
  // is absent.
  if (!window_input::HasMenuKeyTool()) GTEST_SKIP() << "no xdotool for the menu key";
  ASSERT_TRUE(window_input::PressMenuKeyOnDisplay()) << "xdotool failed or hung pressing the menu key";
  ASSERT_TRUE(window_input::ShowsSoon(form->PopupMenu1));
  window_input::Close(form->PopupMenu1);
}

}  // namespace

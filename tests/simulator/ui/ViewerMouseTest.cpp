// Mouse rotation, the pop-up menu and double-click maximising on the viewer's
// panel, with the mouse events the window system delivers.
#include <QMenu>

#include <string>
#include <vector>

#include "tests/simulator/ui/ViewerFixture.h"
#include "tests/support/WindowSystemInput.h"

class ViewerMouseTest : public ViewerFixture {
 protected:
  void SetUp() override {
    ViewerFixture::SetUp();
    StartViewer();
    // Each frame's capture step counts one, so frames tells how many frames a move drew.
    cube().CaptureStep = [this] { ++frames; };
  }

  QWidget* panel() { return cube().Panel1; }

  void Press(Qt::MouseButton button, QPoint at) { QTest::mousePress(panel(), button, {}, at); }
  void Release(Qt::MouseButton button, QPoint at) { QTest::mouseRelease(panel(), button, {}, at); }
  // The move is sent straight to the panel with held as the buttons down and its own button
  // NoButton, as for any move.
  void MoveHolding(Qt::MouseButtons held, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(panel()->mapToGlobal(at)), Qt::NoButton, held,
                     Qt::NoModifier);
    QApplication::sendEvent(panel(), &move);
  }

  int frames = 0;
};

TEST_F(ViewerMouseTest, DragsTurnTheViewWithFullFrames) {
  // Each case holds some buttons during the move, with Busy set or not, and expects that many
  // frames.
  struct Case {
    Qt::MouseButtons held;
    bool busy;
    int frames;
  };
  // Holding both buttons draws two frames; a busy viewer or no held button draws none.
  const Case cases[] = {
      {Qt::LeftButton, false, 1},
      {Qt::RightButton, false, 1},
      {Qt::LeftButton | Qt::RightButton, false, 2},
      {Qt::LeftButton, true, 0},
      {Qt::NoButton, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.held) << " busy " << c.busy);
    state().Paused = false;
    state().TimeStep = 0.5;
    state().PlantTime = 20;
    state().RotY = state().RotX = 0;
    state().Busy = false;
    form2().SetStatusText("before");
    // The press comes while not busy; Busy takes the case's value only for the move.
    Press(Qt::LeftButton, {100, 100});
    state().Busy = c.busy;
    frames = 0;
    // From (100, 100) to (140, 80) is 40 pixels right and 20 up, which turns the drag by 20 about
    // Y and by -10 about X, half of each distance.
    MoveHolding(c.held, {140, 80});
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(state().PlantTime, 20 + 0.5 * c.frames);  // each drawn frame advanced the time
    const bool dragging = c.held != Qt::NoButton;
    EXPECT_FLOAT_EQ(state().DragRotY, dragging ? 20 : 0);
    EXPECT_FLOAT_EQ(state().DragRotX, dragging ? -10 : 0);
    // Unless busy, the move sets the workbench's status text, even with no button held and no
    // frame drawn.
    EXPECT_EQ(form2().StatusText(), c.busy ? "before" : "Plant Visualization");
    EXPECT_EQ(state().Busy, c.busy);
    Release(Qt::LeftButton, {140, 80});
    // The release folds the drag in, busy or not; nothing is drawn by it.
    EXPECT_FLOAT_EQ(state().RotY, dragging ? 20 : 0);
    EXPECT_FLOAT_EQ(state().RotX, dragging ? -10 : 0);
    EXPECT_EQ(state().DragRotY, 0);
    EXPECT_EQ(frames, c.frames);
  }
}

// The first drag adds 20 about Y; the second, 10 left and 30 down, adds -5 about Y and 15 about X,
// for totals of 15 and 15.
TEST_F(ViewerMouseTest, SecondDragAddsToTheFirst) {
  Press(Qt::LeftButton, {10, 10});
  MoveHolding(Qt::LeftButton, {50, 10});
  Release(Qt::LeftButton, {50, 10});
  Press(Qt::LeftButton, {200, 200});
  MoveHolding(Qt::LeftButton, {190, 230});
  EXPECT_FLOAT_EQ(state().RotY + state().DragRotY, 15);
  EXPECT_FLOAT_EQ(state().RotX + state().DragRotX, 15);
  Release(Qt::LeftButton, {190, 230});
  EXPECT_FLOAT_EQ(state().RotY, 15);
  EXPECT_FLOAT_EQ(state().RotX, 15);
}

TEST_F(ViewerMouseTest, RightReleaseOpensThePopUpMenu) {
  std::vector<std::string> captions;
  for (QAction* a : cube().PopupMenu1->actions()) captions.push_back(a->text().toStdString());
  EXPECT_EQ(captions, (std::vector<std::string>{"Start", "Stop", "Reset", "Show X-Y-Z Axis", "Capture", "Exit"}));
  // A right drag of 20 pixels turns the view by 10 about Y before the release opens the menu.
  Press(Qt::RightButton, {60, 60});
  MoveHolding(Qt::RightButton, {80, 60});
  EXPECT_FALSE(cube().PopupMenu1->isVisible());  // the drag turns the view first
  Release(Qt::RightButton, {80, 60});
  EXPECT_FLOAT_EQ(state().RotY, 10);
  ASSERT_TRUE(window_input::ShowsSoon(cube().PopupMenu1));
  ASSERT_TRUE(window_input::Close(cube().PopupMenu1));

  // The window system's way asks for the menu on the press; it still comes
  // with the release.
  window_input::Press(panel(), Qt::RightButton, {60, 60});
  // The short wait gives a menu asked for at the press time a chance to appear; it must not until
  // the release.
  QTest::qWait(20);
  EXPECT_FALSE(cube().PopupMenu1->isVisible());
  window_input::Release(panel(), Qt::RightButton, {60, 60});
  ASSERT_TRUE(window_input::ShowsSoon(cube().PopupMenu1));
  ASSERT_TRUE(window_input::Close(cube().PopupMenu1));
}

TEST_F(ViewerMouseTest, TheKeyboardOpensThePopUpMenu) {
  ASSERT_TRUE(window_input::Focus(panel()));
  // Shift+F10 on the focused panel opens the menu.
  window_input::KeyClick(panel(), Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(window_input::ShowsSoon(cube().PopupMenu1));
  ASSERT_TRUE(window_input::Close(cube().PopupMenu1));
  // The panel takes focus again before the menu key, which is pressed on the display through
  // xdotool only when that tool is found.
  ASSERT_TRUE(window_input::Focus(panel()));
  if (!window_input::HasMenuKeyTool()) GTEST_SKIP() << "no xdotool for the menu key";
  ASSERT_TRUE(window_input::PressMenuKeyOnDisplay()) << "xdotool failed or hung pressing the menu key";
  ASSERT_TRUE(window_input::ShowsSoon(cube().PopupMenu1));
  window_input::Close(cube().PopupMenu1);
}

TEST_F(ViewerMouseTest, DoubleClicksMaximiseAndRestore) {
  EXPECT_FALSE(state().ViewerMaximized);
  // A double click flips ViewerMaximized at once; the window's maximised state follows later,
  // hence the wait.
  QTest::mouseDClick(panel(), Qt::LeftButton, {}, {30, 30});
  EXPECT_TRUE(state().ViewerMaximized);
  EXPECT_TRUE(QTest::qWaitFor([&] { return bool(cube().windowState() & Qt::WindowMaximized); }, 10000))
      << "the viewer was not maximised";
  QTest::mouseDClick(panel(), Qt::LeftButton, {}, {30, 30});
  EXPECT_FALSE(state().ViewerMaximized);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !(cube().windowState() & Qt::WindowMaximized); }, 10000))
      << "the viewer stayed maximised";
}

// Under a window manager (the test runs with openbox on a display of its
// own): once the frames are known, the three windows fit on the screen as
// they do without one.
#include <QGuiApplication>
#include <QScreen>

#include "tests/simulator/ui/SylvoraFixture.h"

class WindowFramesTest : public SylvoraFixture {};

TEST_F(WindowFramesTest, TheThreeWindowsFitOnTheScreen) {
  StartWithFiles();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The window manager frames the main window and the viewer, not the
  // borderless workbench.
  // (QTest's QTRY macros would not fail a GoogleTest test: wait, then check.)
  ASSERT_TRUE(QTest::qWaitFor([&] { return form1().frameGeometry().height() > form1().height(); }, 20000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return cube().frameGeometry().height() > cube().height(); }, 20000));
  const int mainBottom = form1().frameGeometry().bottom();
  // The placement follows the frames as the window manager reports them.
  (void)QTest::qWaitFor([&] { return cube().frameGeometry().bottom() == screen.bottom(); }, 5000);
  EXPECT_EQ(form2().frameGeometry().top(), mainBottom + 1);
  EXPECT_EQ(cube().frameGeometry().bottom(), screen.bottom());

  EXPECT_EQ(form2().frameGeometry(), form2().geometry());
  EXPECT_EQ(form2().geometry().bottom(), screen.bottom());
  const QRect viewer = cube().frameGeometry();
  EXPECT_EQ(viewer.top(), mainBottom + 1);
  EXPECT_EQ(viewer.left(), form2().frameGeometry().right() + 1);
  EXPECT_EQ(viewer.right(), screen.right());
  EXPECT_EQ(viewer.height(), form2().height());
}

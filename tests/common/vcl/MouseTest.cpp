/*
 * Checks the MouseEvents object that Mouse() attaches to a control. Moves and presses are reported
 * in the control's own coordinates, and only over its bare area. An editor reports on its
 * viewport, with click coming before up, and a scroll area reports moves over its page. Handlers
 * run in the fixture's guard and log into events, which each test compares with the expected
 * order.
 */
#include <QScrollArea>

#include <string>
#include <vector>

#include "common/vcl/Label.h"
#include "common/vcl/Mouse.h"
#include "common/vcl/Panel.h"
#include "common/vcl/RichEdit.h"
#include "tests/common/vcl/VclFixture.h"

namespace vcl {
namespace {

class MouseTest : public VclFixture {
 protected:
  std::vector<std::string> events;
};

TEST_F(MouseTest, EventsCountOnlyOverTheControlsBareArea) {
  auto* panel = new Panel(window.get(), "Panel2");
  panel->setGeometry(0, 0, 400, 300);
  auto* label = new Label(panel, "Label1", "a label on the panel");
  label->setGeometry(10, 10, 150, 20);
  auto* inner = new Panel(panel, "Panel15");  // a control with events of its own
  inner->setGeometry(200, 100, 100, 100);
  auto* edit = new RichEdit(panel, "RichEdit1");
  edit->setGeometry(10, 50, 150, 150);
  // Logs each move as 'move', or as 'drag' while the left button is held, with its position, and
  // each press as 'down'.
  auto record = [this](QWidget* control, std::string who) {
    MouseEvents* m = Mouse(control);
    m->OnMouseMove.Connect(guard, [this, who](ShiftState s, int x, int y) {
      events.push_back(who + (s.Left ? " drag " : " move ") + std::to_string(x) + "," +
                       std::to_string(y));
    });
    m->OnMouseDown.Connect(guard, [this, who](MouseButton, ShiftState, int, int) {
      events.push_back(who + " down");
    });
  };
  record(panel, "outer");
  record(inner, "inner");
  Show();
  // Panel2 sits at 0,0, so this move is reported at the same 300,250.
  MoveOver(window.get(), QPoint(300, 250));
  MoveOver(window.get(), QPoint(20, 15));    // over the label
  MoveOver(window.get(), QPoint(50, 100));   // over the editor
  // The inner panel sits at 200,100, so the move reaches it as 10,10 and leaves no outer entry.
  MoveOver(window.get(), QPoint(210, 110));  // over the inner panel: its own
  QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));  // the label's press, passed on
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 5));
  // A press on the bare area holds the mouse: the drag over the label is the panel's.
  QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(350, 20));
  // The drag is reported in the panel's coordinates, 20,15, though it ends over the label.
  QTest::mouseMove(panel, QPoint(20, 15));
  QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(20, 15));
  // Two presses are sent but only one 'outer down' is expected, and the moves over the label and
  // the editor leave no entry.
  EXPECT_EQ(events, (std::vector<std::string>{"outer move 300,250", "inner move 10,10", "outer down",
                                              "outer drag 20,15"}));
}

TEST_F(MouseTest, EditorGetsItsOwnMovesAndClicksDownUpInOrder) {
  auto* edit = new RichEdit(window.get(), "RichEdit1");
  edit->setGeometry(0, 0, 300, 200);
  MouseEvents* mouse = Mouse(edit);
  EXPECT_EQ(Mouse(edit), mouse);  // one set of events per control
  mouse->OnMouseMove.Connect(guard, [this](ShiftState s, int, int) { events.push_back(s.Left ? "drag" : "move"); });
  mouse->OnMouseDown.Connect(guard, [this](MouseButton b, ShiftState, int, int) {
    events.push_back(b == MouseButton::Right ? "down right" : "down");
  });
  mouse->OnMouseUp.Connect(guard, [this](MouseButton, ShiftState, int, int) { events.push_back("up"); });
  mouse->OnClick.Connect(guard, [this] { events.push_back("click"); });
  mouse->OnDblClick.Connect(guard, [this] { events.push_back("double"); });
  Show();
  // Events go to the viewport, the area the editor draws its text in.
  QWidget* area = edit->viewport();
  MoveOver(area, QPoint(40, 40));
  QTest::mousePress(area, Qt::LeftButton, {}, QPoint(40, 40));
  QTest::mouseMove(area, QPoint(60, 40));
  QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(60, 40));
  QTest::mouseClick(area, Qt::RightButton, {}, QPoint(60, 40));
  QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(60, 40));
  // The left press and release give click before up; the right click gives down and up with no
  // click; the double click adds 'double'.
  const std::vector<std::string> expected{"move", "down", "drag", "click", "up", "down right", "up", "double"};
  // Only the first eight entries are compared; anything after them is not checked.
  ASSERT_GE(events.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 8), expected);
}

TEST_F(MouseTest, ScrollBoxGetsTheMovesOverItsPage) {
  // A plain QScrollArea can also take a MouseEvents object.
  auto* box = new QScrollArea(window.get());
  box->setObjectName("ScrollBox4");
  box->setGeometry(0, 0, 300, 200);
  auto* page = new QWidget;
  page->resize(280, 600);
  auto* label = new Label(page, "Label73", "Leaf Arrangement");
  label->setGeometry(10, 10, 120, 20);
  box->setWidget(page);
  Mouse(box)->OnMouseMove.Connect(guard, [this](ShiftState, int x, int y) {
    events.push_back(std::to_string(x) + "," + std::to_string(y));
  });
  Show();
  MoveOver(window.get(), QPoint(200, 100));
  MoveOver(window.get(), QPoint(20, 15));  // over the label
  // Moves are reported relative to the page, not the box, so the expected position is the window
  // point mapped into the page; the move over the label leaves no entry.
  const QPoint onPage = page->mapFrom(window.get(), QPoint(200, 100));
  EXPECT_EQ(events, std::vector<std::string>{std::to_string(onPage.x()) + "," + std::to_string(onPage.y())});
}

}  // namespace
}  // namespace vcl

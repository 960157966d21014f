/*
 * Tests TrackBar's change events from mouse, keys and code, its vertical layout and its handling
 * of invalid ranges and handler errors. Make builds a 300x40 horizontal or 40x250 vertical bar
 * with range 0..100 at position 50. It then connects OnChange so that seen gets the position at
 * each event, with the setup left out. HandleCentre asks the current style where the handle is
 * drawn, so mouse tests hit the thumb under any style. Unlike the scroll bar, a key press at an
 * end still raises an event here.
 */
#include <QStyle>
#include <QStyleOptionSlider>

#include <vector>

#include "common/text/SystemError.h"
#include "common/vcl/TrackBar.h"
#include "tests/common/vcl/VclFixture.h"

namespace {

class TrackBarTest : public VclFixture {
 protected:
  vcl::TrackBar* Make(Qt::Orientation orientation = Qt::Horizontal) {
    auto* bar = new vcl::TrackBar(window.get(), "TrackBar10", orientation);
    if (orientation == Qt::Horizontal) {
      bar->setGeometry(10, 10, 300, 40);
    } else {
      bar->setGeometry(10, 10, 40, 250);
    }
    bar->SetRange(0, 100);
    bar->SetPosition(50);
    bar->OnChange.Connect(guard, [this, bar] { seen.push_back(bar->Position()); });
    return bar;
  }

  // The option is filled as QSlider fills its own, including the upsideDown rule, so the rectangle
  // matches the handle as drawn.
  static QPoint HandleCentre(QSlider* bar) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.maximum = bar->maximum();
    opt.minimum = bar->minimum();
    opt.tickPosition = bar->tickPosition();
    opt.tickInterval = bar->tickInterval();
    opt.upsideDown = bar->orientation() == Qt::Horizontal
                         ? (bar->invertedAppearance() != (opt.direction == Qt::RightToLeft))
                         : (!bar->invertedAppearance());
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, bar).center();
  }

  std::vector<int> seen;  // the position at each change event
};

TEST_F(TrackBarTest, ClickOnItsOwnThumbRaisesChangeWithoutMoving) {
  auto* bar = Make();
  Show();
  QTest::mouseClick(bar, Qt::LeftButton, {}, HandleCentre(bar));
  EXPECT_EQ(bar->Position(), 50);
  // Clicking the thumb leaves the position at 50 but still raises one event.
  EXPECT_EQ(seen, std::vector<int>{50});
}

TEST_F(TrackBarTest, EveryKeyStepRaisesChangeAlsoAtTheEnd) {
  auto* bar = Make();
  bar->SetLineSize(3);
  bar->SetPageSize(7);
  Show();
  struct Step {
    Qt::Key key;
    int position;
  };
  // Trace with line size 3 and page size 7: Right and Down both add 3 (53, 56). Left and Up take 3
  // away (53, 50). PageDown adds 7 (57) and PageUp takes it back (50). End and Home jump to 100
  // and 0.
  const Step steps[] = {
      {Qt::Key_Right, 53}, {Qt::Key_Down, 56},     {Qt::Key_Left, 53}, {Qt::Key_Up, 50},
      {Qt::Key_PageDown, 57}, {Qt::Key_PageUp, 50}, {Qt::Key_End, 100},
      {Qt::Key_Right, 100},  // at the end: the position stays, the event still comes
      {Qt::Key_Home, 0},    {Qt::Key_Left, 0},
  };
  std::vector<int> expected;
  for (const Step& s : steps) {
    QTest::keyClick(bar, s.key);
    expected.push_back(s.position);
    EXPECT_EQ(bar->Position(), s.position) << "after key " << s.key;
  }
  // Every key press raises exactly one event, including the presses at either end that move
  // nothing.
  EXPECT_EQ(seen, expected);
}

TEST_F(TrackBarTest, DragRaisesChangeAtEveryStepWithTheNewPosition) {
  auto* bar = Make();
  Show();
  const QPoint start = HandleCentre(bar);
  // The thumb is pressed at its centre and dragged 30 and then 60 px to the right. Each move must
  // raise a larger position than the last.
  QTest::mousePress(bar, Qt::LeftButton, {}, start);
  QTest::mouseMove(bar, start + QPoint(30, 0));
  QTest::mouseMove(bar, start + QPoint(60, 0));
  QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(60, 0));
  ASSERT_GE(seen.size(), 3u);
  EXPECT_GT(seen[0], 50);
  EXPECT_GT(seen[1], seen[0]);
  EXPECT_EQ(seen.back(), bar->Position());  // the release raises once more
}

TEST_F(TrackBarTest, VerticalBarHasItsMinimumAtTheTopAndDownStepsUp) {
  auto* bar = Make(Qt::Vertical);
  Show();
  // On the vertical bar, Down raises the position by one step, from 50 to 51.
  QTest::keyClick(bar, Qt::Key_Down);
  EXPECT_EQ(bar->Position(), 51);
  const QPoint centre = HandleCentre(bar);
  bar->SetPosition(0);
  // Position 0 puts the handle higher than position 50 did, so the minimum is at the top.
  EXPECT_LT(HandleCentre(bar).y(), centre.y());
}

TEST_F(TrackBarTest, CodeRaisesChangeOnlyWhenThePositionChanges) {
  auto* bar = Make();
  struct Case {
    const char* what;
    std::function<void()> act;
    int position;
    bool raises;
  };
  // Trace: narrowing the range to 10..20 pulls position 0 up to 10 (event). SetMax(10) and
  // SetMax(300) leave 10 in range (no event). SetMin(150) sets the range to 150..300 and moves the
  // position to 150 (event).
  const Case cases[] = {
      {"same position", [&] { bar->SetPosition(50); }, 50, false},
      {"new position", [&] { bar->SetPosition(70); }, 70, true},
      {"above the range, clamped", [&] { bar->SetPosition(500); }, 100, true},
      {"above the range again", [&] { bar->SetPosition(400); }, 100, false},
      {"below the range, clamped", [&] { bar->SetPosition(-5); }, 0, true},
      {"range narrowed over the position", [&] { bar->SetRange(10, 20); }, 10, true},
      {"maximum lowered to the position", [&] { bar->SetMax(10); }, 10, false},
      {"maximum widened", [&] { bar->SetMax(300); }, 10, false},
      {"minimum raised past the position", [&] { bar->SetMin(150); }, 150, true},
  };
  for (const Case& c : cases) {
    seen.clear();
    c.act();
    EXPECT_EQ(bar->Position(), c.position) << c.what;
    EXPECT_EQ(seen.size(), c.raises ? 1u : 0u) << c.what;
    // The check on seen.size() may fail without stopping the test, so seen is checked for entries
    // before seen[0] is read.
    if (c.raises && !seen.empty()) {
      EXPECT_EQ(seen[0], c.position) << c.what;
    }
  }
}

TEST_F(TrackBarTest, MaximumBelowMinimumIsIgnored) {
  auto* bar = Make();
  bar->SetRange(20, 80);
  seen.clear();
  // A maximum below the minimum of 20 is ignored, as are a minimum above 80 and a reversed
  // SetRange. The position stays 50 and no event is raised.
  bar->SetMax(10);
  EXPECT_EQ(bar->Min(), 20);
  EXPECT_EQ(bar->Max(), 80);
  bar->SetMin(90);
  EXPECT_EQ(bar->Min(), 20);
  bar->SetRange(60, 40);
  EXPECT_EQ(bar->Min(), 20);
  EXPECT_EQ(bar->Max(), 80);
  EXPECT_EQ(bar->Position(), 50);
  EXPECT_TRUE(seen.empty());
}

TEST_F(TrackBarTest, ErrorInAHandlerRunByCodeReachesTheCode) {
  auto* bar = Make();
  bar->OnChange.Connect(guard, [] { throw SystemError("'x' is not a valid integer value"); });
  // The exception reaches the caller of SetPosition, the position is already 10, and the fixture's
  // dialogs recorded no message.
  EXPECT_THROW(bar->SetPosition(10), SystemError);
  EXPECT_EQ(bar->Position(), 10);
  EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace

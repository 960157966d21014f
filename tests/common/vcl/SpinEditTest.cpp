/*
 * Tests SpinEdit's handling of typed values, clamping, non-numeric text, arrow keys and buttons,
 * the arrows-only mode and change events. Make builds a 120x28 spin with the given range and
 * value, then connects OnChange so that seen gets Value() at each event. Because the handler is
 * connected after SetValue, the setup itself is never recorded. Retype replaces the whole text by
 * selecting all of the inner line edit before typing.
 */
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <vector>

#include "common/vcl/SpinEdit.h"
#include "tests/common/vcl/VclFixture.h"

namespace vcl {
namespace {

class SpinEditTest : public VclFixture {
 protected:
  SpinEdit* Make(int min, int max, int value) {
    auto* spin = new SpinEdit(window.get(), "SpinEdit6");
    spin->setGeometry(10, 10, 120, 28);
    spin->SetRange(min, max);
    spin->SetValue(value);
    spin->OnChange.Connect(guard, [this, spin] { seen.push_back(spin->Value()); });
    return spin;
  }

  static void Retype(SpinEdit* spin, const char* text) {
    // Selecting all first makes the typed keys replace the old text instead of adding to it.
    spin->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(spin, text);
  }

  std::vector<int> seen;
};

TEST_F(SpinEditTest, TypedValueAboveTheRangeIsReportedThenClampedOnFocusLoss) {
  auto* spin = Make(1, 100, 8);
  Show();
  Retype(spin, "150");
  EXPECT_EQ(spin->Value(), 150);
  QTest::keyClick(spin, Qt::Key_Return);  // Enter does not clamp
  EXPECT_EQ(spin->Text(), "150");
  // Each typed digit raises an event with the unclamped value: "1", "15", "150". Values above the
  // maximum are reported as typed.
  EXPECT_EQ(seen, (std::vector<int>{1, 15, 150}));
  seen.clear();
  FocusOut(spin);
  // Losing focus clamps 150 to 100 and raises one event.
  EXPECT_EQ(spin->Text(), "100");
  EXPECT_EQ(seen, std::vector<int>{100});
}

TEST_F(SpinEditTest, TextThatIsNoNumberCountsAsTheMinimumAndStays) {
  auto* spin = Make(1, 100, 1);
  spin->SetText("-");
  // "-" is no number, so Value reads the minimum, 1.
  EXPECT_EQ(spin->Value(), 1);
  EXPECT_TRUE(seen.empty());  // 1 before, 1 now: no change
  FocusOut(spin);
  // The unparsable text stays as typed even after focus loss.
  EXPECT_EQ(spin->Text(), "-");
  spin->SetText("x7");
  EXPECT_EQ(spin->Value(), 1);
}

TEST_F(SpinEditTest, ArrowsStepByTheIncrementAndStopAtTheEnds) {
  auto* spin = Make(3, 11, 9);
  spin->SetIncrement(2);
  Show();
  QTest::keyClick(spin, Qt::Key_Up);
  // 9 + 2 = 11, the maximum. A second Up cannot go past it, and Down goes back to 9. The press
  // that moves nothing raises no event.
  EXPECT_EQ(spin->Value(), 11);
  QTest::keyClick(spin, Qt::Key_Up);  // at the end: nothing
  EXPECT_EQ(spin->Value(), 11);
  QTest::keyClick(spin, Qt::Key_Down);
  EXPECT_EQ(seen, (std::vector<int>{11, 9}));
}

TEST_F(SpinEditTest, ArrowButtonClickStepsFromATypedValue) {
  auto* spin = Make(0, 255, 0);
  Show();
  Retype(spin, "300");
  seen.clear();
  // The down button's rectangle is asked of the style with both steps marked enabled, so the click
  // lands on the arrow whatever style is in use.
  QStyleOptionSpinBox opt;
  opt.initFrom(spin);
  opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField;
  opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  const QRect down = spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxDown, spin);
  QTest::mouseClick(spin, Qt::LeftButton, {}, down.center());
  EXPECT_EQ(spin->Value(), 255);  // 300 - 1, clamped
  EXPECT_EQ(seen, std::vector<int>{255});
}

TEST_F(SpinEditTest, ArrowsOnlySpinTakesNoTypingButSteps) {
  auto* spin = Make(0, 255, 0);
  // With the editor off, typed digits are dropped, but the Up key still steps the value from 0 to
  // 1.
  spin->SetEditorEnabled(false);
  Show();
  QTest::keyClicks(spin, "42");
  EXPECT_EQ(spin->Value(), 0);
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(spin->Value(), 1);
  EXPECT_EQ(seen, std::vector<int>{1});
}

TEST_F(SpinEditTest, CodeRaisesChangeOnlyWhenTheValueChanges) {
  auto* spin = Make(1, 121, 1);
  struct Case {
    int set;
    int value;
    bool raises;
  };
  // Trace: 1 equals the current value (no event), 5 is new, 500 clamps to 121, 121 again is no
  // change, and 0 clamps up to the minimum 1, a change from 121.
  const Case cases[] = {{1, 1, false}, {5, 5, true}, {500, 121, true}, {121, 121, false}, {0, 1, true}};
  for (const Case& c : cases) {
    seen.clear();
    spin->SetValue(c.set);
    EXPECT_EQ(spin->Value(), c.value) << c.set;
    EXPECT_EQ(seen.size(), c.raises ? 1u : 0u) << c.set;
  }
}

TEST_F(SpinEditTest, LettersCannotBeTyped) {
  auto* spin = Make(1, 100, 8);
  Show();
  Retype(spin, "4a2");
  // The letter is dropped while the digits on both sides are kept.
  EXPECT_EQ(spin->Text(), "42");
}

}  // namespace
}  // namespace vcl

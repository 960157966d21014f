/*
 * Drives an up-down control tied to an edit box through real mouse clicks, and checks what the box
 * shows and what OnClick reports. The fixture creates the box holding "0". Make places an UpDown
 * beside it, associates the box and sets the range. It also records each clicked button with the
 * box text seen inside the handler, so a test can tell whether the box was written before OnClick
 * ran. Press must come after Show, or the click does not reach the button.
 */
#include <QToolButton>

#include <vector>

#include "common/vcl/Edit.h"
#include "common/vcl/UpDown.h"
#include "tests/common/vcl/VclFixture.h"

namespace vcl {
namespace {

class UpDownTest : public VclFixture {
 protected:
  UpDownTest() {
    box = new Edit(window.get(), "MaskEdit1");
    box->setGeometry(10, 10, 80, 24);
    box->SetText("0");
  }

  UpDown* Make(const FormatSettings& format, int min, int max) {
    auto* updown = new UpDown(window.get(), "UpDown1", format);
    updown->setGeometry(90, 10, 17, 24);
    updown->Associate(box);
    updown->SetRange(min, max);
    updown->OnClick.Connect(guard, [this](UpDownButton b) {
      clicks.push_back(b);
      boxAtClick.push_back(box->Text());
    });
    return updown;
  }

  void Press(UpDown* updown, UpDownButton b) {
    QTest::mouseClick(updown->Button(b), Qt::LeftButton);
  }

  Edit* box;
  std::vector<UpDownButton> clicks;
  std::vector<std::string> boxAtClick;  // the box's text as the handler sees it
};

TEST_F(UpDownTest, WritesThePositionWithTheDigitGroupingBeforeItsClick) {
  struct Case {
    std::string grouping;
    std::string expected;
  };
  // 999 up to 1000 is the first step that needs a group separator; the empty separator writes the
  // digits ungrouped.
  for (const Case& c : {Case{",", "1,000"}, Case{".", "1.000"}, Case{"", "1000"}}) {
    FormatSettings format;
    format.ThousandSeparator = c.grouping;
    auto* updown = Make(format, 0, 1000);
    Show();
    box->SetText("999");
    // The records are cleared so that clicks from the controls of earlier iterations do not count.
    clicks.clear();
    boxAtClick.clear();
    Press(updown, UpDownButton::Up);
    EXPECT_EQ(box->Text(), c.expected);
    EXPECT_EQ(boxAtClick, std::vector<std::string>{c.expected});
    EXPECT_EQ(clicks, std::vector<UpDownButton>{UpDownButton::Up});
    delete updown;
  }
}

TEST_F(UpDownTest, TakesTheBoxNumberOnlyWhenItIsAWholeNumberInRange) {
  FormatSettings format;
  auto* updown = Make(format, 0, 100);
  updown->SetPosition(40);
  Show();
  struct Case {
    const char* box;
    UpDownButton button;
    const char* after;
  };
  // Traced from position 40: "7" is taken and steps to 8; "abc" leaves 8, which steps to 9; "250"
  // leaves 9, down to 8; "1.5" leaves 8, down to 7; " 20" leaves 7, up to 8.
  const Case cases[] = {
      {"7", UpDownButton::Up, "8"},          // taken
      {"abc", UpDownButton::Up, "9"},        // not a number: the position 8 steps
      {"250", UpDownButton::Down, "8"},      // out of range: 9 steps down
      {"1.5", UpDownButton::Down, "7"},
      {" 20", UpDownButton::Up, "8"},        // blanks make it no whole number
  };
  for (const Case& c : cases) {
    box->SetText(c.box);
    Press(updown, c.button);
    EXPECT_EQ(box->Text(), c.after) << c.box;
  }
}

TEST_F(UpDownTest, NothingHappensAtEitherEnd) {
  FormatSettings format;
  auto* updown = Make(format, 0, 100);
  Show();
  box->SetText("100");
  Press(updown, UpDownButton::Up);
  EXPECT_EQ(box->Text(), "100");
  box->SetText("0");
  Press(updown, UpDownButton::Down);
  EXPECT_EQ(box->Text(), "0");
  // Neither press at an end fired OnClick; the press below that moves the position fires it
  // exactly once.
  EXPECT_TRUE(clicks.empty());
  Press(updown, UpDownButton::Up);
  EXPECT_EQ(box->Text(), "1");
  EXPECT_EQ(updown->Position(), 1);
  EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace vcl

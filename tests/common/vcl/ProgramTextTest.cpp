// Texts that the program puts into one-line boxes show from their first
// character, however narrow the box.
#include <QLineEdit>
#include <QToolButton>

#include <functional>
#include <string>

#include "common/vcl/ComboBox.h"
#include "common/vcl/Edit.h"
#include "common/vcl/Strings.h"
#include "common/vcl/UpDown.h"
#include "tests/common/vcl/VclFixture.h"

namespace vcl {
namespace {

class ProgramTextTest : public VclFixture {};

// Each of the four boxes is filled by a different route: a direct SetText, a click on the up-down
// that is bound to a box, a combo's SetText, and a combo whose list is filled after its text.
TEST_F(ProgramTextTest, ALongTextSetByTheProgramShowsItsStart) {
  auto* edit = new Edit(window.get(), "Edit1");
  auto* bound = new Edit(window.get(), "MaskEdit1");
  auto* updown = new UpDown(window.get(), "UpDown1", FormatSettings{});
  updown->Associate(bound);
  // The range reaches 2,000,000,000 so that one Up click from 1999999998 can reach 1999999999,
  // which the box is expected to show with group separators.
  updown->SetRange(0, 2000000000);
  auto* combo = new ComboBox(window.get(), "ComboBox1");
  auto* listed = new ComboBox(window.get(), "ComboBox3");
  // Each case gives the box to inspect, the action that fills it and the exact text that box must
  // then hold.
  const struct Case {
    const char* name;
    QLineEdit* box;
    std::function<void()> fill;
    std::string shown;
  } cases[] = {
      {"edit", edit, [edit] { edit->SetText("0.236666666666667"); }, "0.236666666666667"},
      {"up-down's box", bound,
       [updown, bound] {
         bound->SetText("1999999998");
         QTest::mouseClick(updown->Button(UpDownButton::Up), Qt::LeftButton);
       },
       "1,999,999,999"},
      {"combo", combo->lineEdit(), [combo] { combo->SetText("Select Flower Type and more"); },
       "Select Flower Type and more"},
      // The text stays where it was while the list is filled after it.
      {"combo filled after its text", listed->lineEdit(),
       [listed] {
         listed->Clear();
         listed->SetText("Select Leaf Texture and more");
         for (const char* item : {"Leaf Texture 1", "Leaf Texture 2"}) listed->Add(item);
       },
       "Select Leaf Texture and more"},
  };
  // Each box is 60 px wide, and the boxes are stacked 30 px apart at y = 10, 40, 70 and 100.
  int y = 10;
  for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(bound), static_cast<QWidget*>(combo),
                     static_cast<QWidget*>(listed)}) {
    w->setGeometry(10, y, 60, 24);
    y += 30;
  }
  // The up-down sits at y = 40, beside the second box, which is the one it is bound to.
  updown->setGeometry(80, 40, 17, 24);
  Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.fill();
    ASSERT_EQ(FromQt(c.box->text()), c.shown);
    // This guards the test itself: a text that fitted the box would show its start anyway.
    ASSERT_GT(c.box->fontMetrics().horizontalAdvance(c.box->text()), c.box->width());
    // Cursor position 0 means the text was left scrolled to its first character, not to its end.
    EXPECT_EQ(c.box->cursorPosition(), 0);
    c.box->grab();  // lays the text out as the screen shows it
    // The left edge of the cursor rectangle must lie in the first quarter of the box, so the start
    // of the text is on screen after layout.
    EXPECT_LT(c.box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), c.box->width() / 4);
  }
}

}  // namespace
}  // namespace vcl

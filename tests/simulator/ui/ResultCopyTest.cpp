// Copying out of the report box and the tree result box: they show a long
// derived string cut, but what the user copies is the whole of it.
#include <QClipboard>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>

#include <memory>

#include "common/vcl/Strings.h"
#include "tests/simulator/ui/SylvoraFixture.h"

namespace {

// I=I[+I]I[-I]I at 8 iterations: 976,561 symbols.
const std::vector<std::string> kMillionSymbols = {"Plant{", "Iterations=8", "Angle=45", "Diameter=1",
                                                  "Axiom=I", "I=I[+I]I[-I]I", "}"};
constexpr std::size_t kMillionLength = 976561;

std::string Clipboard() { return vcl::FromQt(QApplication::clipboard()->text()); }

// A user's Ctrl+A and Ctrl+C in the box.
void SelectAllAndCopyByKeys(ui::ResultBox* box) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
}

// "Select All", then "Copy", from the box's pop-up menu.
void SelectAllAndCopyByMenu(ui::ResultBox* box) {
  for (const char* item : {"select-all", "edit-copy"}) {
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QAction* action = menu->findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item;
    ASSERT_TRUE(action->isEnabled()) << item;
    action->trigger();
  }
}

}  // namespace

class ResultCopyTest : public SylvoraFixture {
 protected:
  void SetUp() override {
    SylvoraFixture::SetUp();
    StartWithFiles();
    form2().RichEdit1->SetLines(kMillionSymbols);
    form1().Button3->click();
    ASSERT_EQ(state().DerivedString.size(), kMillionLength);
    QApplication::clipboard()->clear();
  }
};

TEST_F(ResultCopyTest, TheWholeReportComesOutOfTheReportBox) {
  ui::ResultBox* box = form2().RichEdit2;
  const std::vector<std::string> shown = box->Lines();
  ASSERT_GE(shown.size(), 3u);
  ASSERT_NE(shown[shown.size() - 3].find(" symbols left out)"), std::string::npos);  // shown cut

  SelectAllAndCopyByKeys(box);
  EXPECT_EQ(Clipboard(), state().CompileReport);
  QApplication::clipboard()->clear();
  SelectAllAndCopyByMenu(box);
  EXPECT_EQ(Clipboard(), state().CompileReport);

  // The derived string's line alone, selected from its start to its end.
  QTextCursor line(box->document()->findBlockByNumber(box->document()->blockCount() - 4));
  line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  box->setTextCursor(line);
  box->copy();
  EXPECT_EQ(Clipboard(), state().DerivedString);
}

TEST_F(ResultCopyTest, TheWholeStringComesOutOfTheTreeResultBox) {
  form1().Button4->click();  // too long for a plant, but shown all the same
  EXPECT_EQ(dialogs->Messages().back(), "The String is too long.");
  const std::string whole = "all string = " + state().DerivedString + "\n";
  SelectAllAndCopyByMenu(form2().RichEdit3);
  EXPECT_EQ(Clipboard(), whole);
  QApplication::clipboard()->clear();
  SelectAllAndCopyByKeys(form2().RichEdit3);
  EXPECT_EQ(Clipboard(), whole);
}

TEST_F(ResultCopyTest, AnEditedBoxCopiesWhatItShows) {
  ui::ResultBox* box = form2().RichEdit2;
  box->setFocus();
  QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(box, "x");
  SelectAllAndCopyByKeys(box);
  EXPECT_EQ(Clipboard(), box->Text());
}

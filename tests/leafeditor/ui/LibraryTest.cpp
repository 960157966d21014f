// The leaf library through the view's menu and the "Edit Leaf" list.
#include <QDir>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/richtext/RichTextFiles.h"
#include "tests/leafeditor/ui/EditorWindowFixture.h"

namespace {

// Gives each test a temporary folder for library files and restores the working directory that
// opening and saving may change.
class LeafLibrary : public EditorWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // This is recorded before the window exists, so TearDown can return to it.
    start_ = QDir::currentPath();
    EditorWindowTest::SetUp();
  }
  void TearDown() override {
    // The window is destroyed first. The folder itself is removed when the fixture is destroyed,
    // after TearDown.
    EditorWindowTest::TearDown();
    QDir::setCurrent(start_);
  }
  std::string File(const char* name) const { return folder_.filePath(name).toStdString(); }
  static bool Holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  QTemporaryDir folder_;
  QString start_;
};

TEST_F(LeafLibrary, SaveOpenAndChooseALeafAsAUserWould) {
  // Point 4 pulled to the right edge of its slider.
  form->BitBtn3->click();
  // End moves the slider to its maximum, which sets point 4's x to 2.
  QTest::keyClick(form->TrackBar2, Qt::Key_End);
  ASSERT_EQ(form->Label7->Caption(), "Control Point : 4 (2,0.5,0)");

  const std::string path = File("leaves.lib");
  dialogs.InputAnswers.push_back("Wide");
  dialogs.FileAnswers.push_back(path);
  form->SavetoLeafLibrary1->trigger();
  const std::vector<std::string> saved = richtext::LoadLinesFromFile(path);
  // A saved 3 x 3 leaf takes 33 lines, starting with the name and the source index. The later test
  // counts on the same 33.
  ASSERT_EQ(saved.size(), 33u);
  EXPECT_EQ(saved[0], "Name=Wide");
  EXPECT_EQ(saved[1], "Source=2");
  // Point lines start at index 2, so point 4 is at index 5. Against source point 2 at (0, 1): (2 -
  // 0) * 100 = 200 and (0.5 - 1) * 100 = -50.
  EXPECT_EQ(saved[5], "Point=200 -50 0") << "point 4, measured from the source point";
  // The hidden library now holds exactly the lines that were written to the file.
  EXPECT_EQ(form->RichEdit1->Lines(), saved);
  EXPECT_EQ(form->ComboBox1->Count(), 0) << "listed only after the next open";
  EXPECT_EQ(form->Label7->Caption(), "Control Point : 4 (2,0.5,0)") << "the grid is back in place";

  // After a new grid and an empty library, everything shown next has to come from the file.
  form->NewGrid1->trigger();
  form->ClearLibrary1->trigger();
  EXPECT_TRUE(form->RichEdit1->Lines().empty());

  dialogs.FileAnswers.push_back(path);
  form->OpenLeafLibrary1->trigger();
  ASSERT_EQ(form->ComboBox1->Count(), 1);
  EXPECT_EQ(form->ComboBox1->Item(0), "Wide");
  EXPECT_EQ(form->ComboBox1->ItemIndex(), -1) << "filling the list selects nothing";
  EXPECT_EQ(form->ComboBox1->placeholderText().toStdString(), "Select Leaf Type");
  EXPECT_EQ(form->RichEdit1->Lines(), saved);

  // The largest coordinate, 200, becomes 1.
  form->ComboBox1->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, so the signal is sent by hand, as a user's choice
  // would send it.
  emit form->ComboBox1->activated(0);
  EXPECT_EQ(form->Label7->Caption(), "Control Point : 4 (1,-0.25,0)");
  // The spin box shows the saved source index, 2.
  EXPECT_EQ(form->SpinEdit6->Value(), 2);
  EXPECT_EQ(form->ComboBox1->Text(), "Wide");
  // The redrawn view shows the point at its new place.
  EXPECT_TRUE(Near(Frame().pixel(PointPixel(1, -0.25)), 255, 0, 0));

  // Clearing the library keeps the list.
  form->ClearLibrary1->trigger();
  EXPECT_EQ(form->ComboBox1->Count(), 1);
}

TEST_F(LeafLibrary, ALibraryThatFailsToParseShowsTheErrorAndAnEmptyList) {
  const std::string good = File("good.lib"), bad = File("bad.lib");
  // The second leaf in the good file has no points, yet it is still listed by name.
  richtext::SaveLinesAsRtf(good, {"Name=One", "Point=1 2 3", "Name=Two"});
  richtext::SaveLinesAsRtf(bad, {"Name=One", "Point=1 x 3"});
  dialogs.FileAnswers.push_back(good);
  form->OpenLeafLibrary1->trigger();
  ASSERT_EQ(form->ComboBox1->Count(), 2);
  form->ComboBox1->setCurrentIndex(1);
  // "Two" is chosen so the test can show that the failed open below clears this choice.
  emit form->ComboBox1->activated(1);
  ASSERT_EQ(form->ComboBox1->currentText(), "Two");

  dialogs.FileAnswers.push_back(bad);
  form->OpenLeafLibrary1->trigger();
  // The parser's message reaches the user through the dialog service.
  EXPECT_EQ(dialogs.Messages().back(), "'x' is not a valid floating point value");
  EXPECT_EQ(form->ComboBox1->Count(), 0);
  // Neither the leaf chosen before nor a greyed hint stays in the emptied list.
  EXPECT_EQ(form->ComboBox1->currentText(), "");
  EXPECT_EQ(form->ComboBox1->placeholderText(), "");
  // The library still receives the bad file's lines even though the list is emptied.
  EXPECT_EQ(form->RichEdit1->Lines(), richtext::LoadLinesFromFile(bad));
}

// The hidden library is never laid out, however often it changes, and a name
// longer than the name box takes is listed cut to its 255 characters: laying
// out megabytes took tens of seconds and gigabytes.
TEST_F(LeafLibrary, OpeningAndSavingNeverLayOutTheHiddenLibraryAndListCutNames) {
  int layouts = 0;
  // Every change to the library document's contents is counted here, and none is expected.
  QObject::connect(form->RichEdit1->document(), &QTextDocument::contentsChange, [&] { ++layouts; });
  const std::string path = File("long.lib");
  // A 300,000-character name is well past the 255 characters the list keeps.
  const std::vector<std::string> lines = {"Name=" + std::string(300'000, 'L'), "Point=1 2 3", "Name=Short"};
  richtext::SaveLinesAsRtf(path, lines);

  dialogs.FileAnswers.push_back(path);
  form->OpenLeafLibrary1->trigger();
  dialogs.FileAnswers.push_back(std::nullopt);  // cancelled: the library is read again
  form->OpenLeafLibrary1->trigger();
  ASSERT_EQ(form->ComboBox1->Count(), 2);
  EXPECT_EQ(form->ComboBox1->Item(0), std::string(255, 'L'));
  EXPECT_EQ(form->ComboBox1->Item(1), "Short");
  EXPECT_EQ(form->RichEdit1->Lines(), lines) << "the library itself keeps the whole name";

  dialogs.InputAnswers.push_back("Added");
  // The file dialog is cancelled, yet the save still appends the leaf to the library.
  dialogs.FileAnswers.push_back(std::nullopt);
  form->SavetoLeafLibrary1->trigger();
  // 3 lines from the opened file plus the 33 lines of a saved 3 x 3 leaf.
  EXPECT_EQ(form->RichEdit1->LineCount(), 3 + 33);
  EXPECT_EQ(layouts, 0);
}

}  // namespace

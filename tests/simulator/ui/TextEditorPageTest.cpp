// The Text Editor page: "Save File" writes the start-up folder's example file
// as RTF, and the next show of the workbench reads it back.
#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common/files/Files.h"
#include "tests/simulator/ui/SylvoraFixture.h"

class TextEditorPageTest : public SylvoraFixture {
 protected:
  void SetUp() override {
    SylvoraFixture::SetUp();
    StartWithFiles();
    // Start-up's own dialogs are cleared so each test sees only the boxes its own clicks bring.
    dialogs->Log.clear();
  }

  // Button1 is clicked twice, hiding the workbench and showing it again so its show handler runs
  // once more; the assert stops the test if it ended hidden.
  void HideAndShowWorkbench() {
    form1().Button1->click();
    form1().Button1->click();
    ASSERT_TRUE(form2().isVisible());
  }
};

TEST_F(TextEditorPageTest, SaveFileRoundTrip) {
  // The lines hold a backslash, braces, a trailing space, an empty line and a non-ASCII byte, each
  // of which has to survive the RTF save and load.
  const std::vector<std::string> lines = {"Plant{", "     Axiom=I[\\IL]{x}", "", "     caf\xe9 ", "}"};
  form2().RichEdit7->SetLines(lines);
  form2().BitBtn9->click();
  EXPECT_EQ(dialogs->Messages(), (std::vector<std::string>{"This text was saved to \"LsysExam.Lsys\" already."}));
  const std::string bytes = files::ReadFileBytes(StartFile("LsysExam.Lsys").string());
  EXPECT_EQ(bytes.rfind("{\\rtf", 0), 0u);

  // Replacing the text first proves that what comes back was read from the file.
  form2().RichEdit7->SetLines({"not saved"});
  HideAndShowWorkbench();
  EXPECT_EQ(form2().RichEdit7->Lines(), lines);
}

TEST_F(TextEditorPageTest, AFileThatCannotBeCreatedShowsNoSuccess) {
  const fs::path target = StartFile("LsysExam.Lsys");
  fs::remove(target);
  // A directory at the file's path makes creating the file fail.
  fs::create_directory(target);
  form2().BitBtn9->click();
  ASSERT_EQ(dialogs->Log.size(), 1u);
  EXPECT_EQ(dialogs->Log[0].Kind, "error");
  EXPECT_EQ(dialogs->Log[0].Text, "Cannot create file " + target.string());
}

TEST_F(TextEditorPageTest, CopyAndPasteGoThroughTheClipboard) {
  TForm2& w = form2();
  w.RichEdit7->SetLines({"one", "two"});
  w.RichEdit7->selectAll();
  w.BitBtn15->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "one\ntwo\n");
  QTextCursor caret(w.RichEdit7->document()->findBlockByNumber(1));
  caret.movePosition(QTextCursor::EndOfBlock);
  w.RichEdit7->setTextCursor(caret);
  w.BitBtn16->click();
  // Pasting one, newline, two, newline at the end of the second line gives "twoone", then "two",
  // then an empty last line after the final newline.
  EXPECT_EQ(w.RichEdit7->Lines(), (std::vector<std::string>{"one", "twoone", "two", ""}));
}

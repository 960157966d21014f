// The L-System Editor page: header mirroring and write-back, the editor's
// pop-up menu, and the mouse-over texts of the workbench's pages.
#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include "tests/simulator/ui/SylvoraFixture.h"
#include "tests/support/WindowSystemInput.h"

class LSystemPageTest : public SylvoraFixture {
 protected:
  void SetUp() override {
    SylvoraFixture::SetUp();
    StartWithFiles();
  }

  std::vector<std::string> Boxes() {
    return {form2().MaskEdit1->Text(), form2().MaskEdit2->Text(), form2().MaskEdit3->Text()};
  }

  // A spot of `panel` that no child control covers.
  static QPoint FreeSpot(QWidget* panel) {
    for (int y = 2; y < panel->height() - 2; y += 3)
      for (int x = 2; x < panel->width() - 2; x += 3)
        if (panel->childAt(x, y) == nullptr) return {x, y};
    ADD_FAILURE() << "no free spot on " << panel->objectName().toStdString();
    return {0, 0};
  }

  static void Click(vcl::UpDown* arrows, vcl::UpDownButton which) { arrows->Button(which)->click(); }
};

TEST_F(LSystemPageTest, BoxesStartAtZeroUntilTheEditorChanges) {
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"0", "0", "0"}));
}

TEST_F(LSystemPageTest, BoxesMirrorHeaderLinesTwoToFour) {
  struct Case {
    std::vector<std::string> Lines;
    std::vector<std::string> Boxes;
  };
  const Case cases[] = {
      {{"Plant{", "     Iterations=1", "     Angle=45", "     Diameter=1", "     Axiom=F", "}"}, {"1", "45", "1"}},
      // The keys are cut by their fixed lengths, unexamined.
      {{"Plant{", "  Iteration=3", "Angle=7.5", "     Diameter = 20"}, {"", "7.5", "= 20"}},
      {{"Plant{", "ITERATIONS=12  "}, {"12", "", ""}},
      {{"Plant{"}, {"", "", ""}},
  };
  for (const Case& c : cases) {
    form2().RichEdit1->SetLines(c.Lines);
    EXPECT_EQ(Boxes(), c.Boxes) << c.Lines.size() << " lines";
  }
  form2().ClearAll1->trigger();
  EXPECT_EQ(form2().RichEdit1->LineCount(), 0);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(LSystemPageTest, UpDownsWriteTheirBoxBackIntoTheLine) {
  struct Case {
    std::string Line;  // the editor line the up-down writes
    vcl::UpDown* TForm2::*Arrows;
    int LineIndex;
    vcl::UpDownButton Button;
    std::string After;
  };
  const Case cases[] = {
      {"     Angle=45", &TForm2::UpDown2, 2, vcl::UpDownButton::Up, "     Angle=46"},
      {"     Diameter=20  ", &TForm2::UpDown3, 3, vcl::UpDownButton::Down, "     Diameter=19"},
      // The locale's digit grouping reaches the line.
      {"     Iterations=999", &TForm2::UpDown1, 1, vcl::UpDownButton::Up, "     Iterations=1,000"},
      // A line without '=' keeps its whole text and gets the number appended.
      {"     Angle 45   ", &TForm2::UpDown2, 2, vcl::UpDownButton::Up, "     Angle 4546"},
      // Only the first '=' counts; a box that holds no number steps the
      // up-down's own last position (46 from the cases above).
      {"  Angle=4=5", &TForm2::UpDown2, 2, vcl::UpDownButton::Up, "  Angle=47"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Line);
    std::vector<std::string> lines = {"Plant{", "     Iterations=1", "     Angle=45", "     Diameter=1", "}"};
    lines[static_cast<std::size_t>(c.LineIndex)] = c.Line;
    form2().RichEdit1->SetLines(lines);
    Click(form2().*c.Arrows, c.Button);
    lines[static_cast<std::size_t>(c.LineIndex)] = c.After;
    EXPECT_EQ(form2().RichEdit1->Lines(), lines);
  }
  // The write-back mirrors again: the box shows what the line now holds.
  EXPECT_EQ(form2().MaskEdit2->Text(), "47");
}

TEST_F(LSystemPageTest, AnUpDownAtTheEndOfItsRangeChangesNothing) {
  const std::vector<std::string> lines = {"Plant{", "     Iterations=0", "     Angle=100", "     Diameter=1", "}"};
  form2().RichEdit1->SetLines(lines);
  Click(form2().UpDown1, vcl::UpDownButton::Down);
  Click(form2().UpDown2, vcl::UpDownButton::Up);
  EXPECT_EQ(form2().RichEdit1->Lines(), lines);
}

TEST_F(LSystemPageTest, PopupMenuEditsTheEditor) {
  TForm2& w = form2();
  w.NewLsystem1->trigger();
  EXPECT_EQ(w.RichEdit1->Lines(), (std::vector<std::string>{"Plant{", "     Iterations=1", "     Angle=45",
                                                             "     Diameter=1", "     Axiom=I", "     Endrule", "}"}));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"1", "45", "1"}));

  // Cut the axiom line, paste it back at the top.
  QTextCursor cursor(w.RichEdit1->document()->findBlockByNumber(4));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  w.RichEdit1->setTextCursor(cursor);
  w.Cut1->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "     Axiom=I");
  EXPECT_EQ(w.RichEdit1->Line(4), "");
  w.RichEdit1->moveCursor(QTextCursor::Start);
  w.Paste1->trigger();
  EXPECT_EQ(w.RichEdit1->Line(0), "     Axiom=IPlant{");
  // Every change ran the mirroring; the header lines kept their places.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"1", "45", "1"}));

  w.RichEdit1->selectAll();
  w.Copy1->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("     Axiom=IPlant{\n     Iterations=1\n"));
}

// Through the window system, as a user opens it: on the right button's
// release, and by Shift+F10 in the focused editor.
TEST_F(LSystemPageTest, PopupMenuOpensOnTheReleaseAndByTheKeyboard) {
  TForm2& w = form2();
  QWidget* text = w.RichEdit1->viewport();
  window_input::Press(text, Qt::RightButton, {30, 30});
  QTest::qWait(20);
  EXPECT_FALSE(w.PopupMenu1->isVisible());
  window_input::Release(text, Qt::RightButton, {30, 30});
  ASSERT_TRUE(window_input::ShowsSoon(w.PopupMenu1));
  ASSERT_TRUE(window_input::Close(w.PopupMenu1));
  ASSERT_TRUE(window_input::Focus(w.RichEdit1));
  window_input::KeyClick(w.RichEdit1, Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(window_input::ShowsSoon(w.PopupMenu1));
  ASSERT_TRUE(window_input::Close(w.PopupMenu1));
}

TEST_F(LSystemPageTest, MovingOverAPageOrAnEditorNamesIt) {
  TForm2& w = form2();
  struct Case {
    int Tab;
    QWidget* Target;   // where the move arrives
    bool Panel;        // moved over a free spot, else over the control's centre
    const char* Text;  // "" = nothing is written
  };
  const Case cases[] = {
      {0, w.RichEdit1->viewport(), false, "L-system Editor"},
      {0, w.RichEdit2->viewport(), false, "L-system Result"},
      {0, w.RichEdit8->viewport(), false, "L-system Syntax error"},
      {0, w.RichEdit3->viewport(), false, "Tree Result"},
      {0, w.Panel2, true, "L-system Editor page"},
      // A control on a listed panel that is not listed itself writes nothing.
      {0, w.GroupBox1, false, ""},
      {0, w.ProgressBar1, false, ""},
      {1, w.Panel3, true, "Growth Function page"},
      {2, w.Panel4, true, "Component page"},
      {3, w.ScrollBox4->widget(), true, "Parameter page"},
      {3, w.TrackBar10, false, ""},
      {4, w.Panel6, true, "Animation page"},
      {5, w.Panel7, true, "Material page"},
      {5, w.BitBtn14, false, "Open Leaf Texture Image"},
      {6, w.Panel8, true, "Text Editor page"},
      {6, w.RichEdit7->viewport(), false, ""},
      {7, w.Panel14, true, "Help page"},
      {7, w.RichEdit9->viewport(), false, "Help Manual"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Target->objectName().toStdString() + " on tab " + std::to_string(c.Tab));
    ClickTab(c.Tab);
    w.SetStatusText("before");
    MoveOver(c.Target, c.Panel ? FreeSpot(c.Target) : c.Target->rect().center());
    EXPECT_EQ(w.StatusText(), *c.Text ? c.Text : "before");
  }
}

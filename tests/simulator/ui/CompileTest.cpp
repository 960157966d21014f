// "Compile L-system": what the compiler writes into the workbench, and the
// two sliders it moves.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "simulator/model/ExampleLSystems.h"
#include "tests/simulator/ui/SylvoraFixture.h"

namespace {

// Drives the compile button of the main window against the L-system text in the workbench editor,
// then checks the pass log and its colour, the dialog messages, the derived string, the report box
// and the angle and diameter sliders. Every test starts from the fixture's SetUp, which starts
// with the data files, and compiles through one of the two helpers. The helper that takes lines
// replaces the editor text first, and both clear the dialog log before clicking, so each message
// check sees one compilation only. kAllPassed is the five-line log left by a header that passes
// every check.
const char* const kAllPassed = "Header Pass.\nIterations Pass.\nAngle Pass.\nDiameter Pass.\nAxiom Pass.\n";
const RGBColor kBlack{0, 0, 0};
const RGBColor kRed{255, 0, 0};

std::vector<std::string> Header(const std::string& iterations, const std::string& angle, const std::string& diameter,
                                const std::string& axiom) {
  // Builds a six-line program with no rules: "Plant{", four indented key=value lines and the
  // closing brace. Rule lines can go in before the brace, as with lines.end() - 1 in the
  // long-string test.
  return {"Plant{", "     Iterations=" + iterations, "     Angle=" + angle, "     Diameter=" + diameter,
          "     Axiom=" + axiom, "}"};
}

}  // namespace

class CompileTest : public SylvoraFixture {
 protected:
  void SetUp() override {
    SylvoraFixture::SetUp();
    StartWithFiles();
  }

  void Compile(const std::vector<std::string>& lines) {
    form2().RichEdit1->SetLines(lines);
    Compile();
  }
  void Compile() {
    // Without this clear, messages from an earlier compilation in the same test would pile up in
    // front of the expected vectors.
    dialogs->Log.clear();
    form1().Button3->click();
  }
};

TEST_F(CompileTest, TheDefaultLSystemCompiles) {
  // The sliders already stand at 450 and 10, so their handlers will not run.
  state().PetioleAngle = 1.5f;
  // These values can survive the compilation only if neither slider handler writes the state, and
  // the checks at the end of the test rely on that.
  state().NodeDiameter = 2.5;
  Compile();
  TForm2& w = form2();
  EXPECT_EQ(w.RichEdit8->Text(), kAllPassed);
  EXPECT_EQ(w.RichEdit8->TextColor(), kBlack);
  // The default program has no rules, so both counts are 0, and "all string =1" is the length of
  // the derived "I".
  EXPECT_EQ(dialogs->Messages(), (std::vector<std::string>{"Rule=0, EndRule=0", "all string =1", "Generate Completed"}));
  EXPECT_EQ(state().DerivedString, "I");
  EXPECT_EQ(w.ComboBox2->Text(), "Plant");
  const std::vector<std::string> report = w.RichEdit2->Lines();
  const std::vector<std::string> expected = {"This is the result of syntax checked.",
                                             std::string(39, '-'),
                                             "Iteration = 1",
                                             "Direction = 45",
                                             "Thickness = 1",
                                             "Axiom = I",
                                             std::string(29, '='),
                                             "The Result String after running at 1 iterations.",
                                             "I",
                                             std::string(29, '='),
                                             "End of Compiling"};
  EXPECT_EQ(report, expected);
  EXPECT_EQ(state().PetioleAngle, 1.5f);
  EXPECT_EQ(state().NodeDiameter, 2.5);
  EXPECT_EQ(form1().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(CompileTest, AHeaderErrorShowsTheWholeLogInRed) {
  // A first compilation that completes leaves "I" as the derived string, and the failed one below
  // must not replace it.
  Compile();
  // "Angle45" has no '=', so the third line fails: the log keeps the two passes before it and ends
  // with the error line.
  Compile({"Plant{", "     Iterations=2", "     Angle45", "     Diameter=1", "     Axiom=A", "}"});
  TForm2& w = form2();
  EXPECT_EQ(w.RichEdit8->Lines(), (std::vector<std::string>{"Header Pass.", "Iterations Pass.",
                                                             "Error line 3 : \"Angle=N\", Such as Angle=45"}));
  EXPECT_EQ(w.RichEdit8->TextColor(), kRed);
  EXPECT_EQ(dialogs->Messages(), (std::vector<std::string>{"Angle Error in line 3,\"Angle=N\""}));
  // Iterations already holds 2 from the second line, so each line is stored as it passes, before a
  // later line fails.
  EXPECT_EQ(state().Iterations, 2);
  EXPECT_EQ(state().DerivedString, "I");  // the last completed compilation's
  // After a failure the report box is reset to its title instead of keeping the previous report.
  EXPECT_EQ(w.RichEdit2->Text(), "L-system Results");
  EXPECT_EQ(form1().cursor().shape(), Qt::ArrowCursor);

  // The next good compilation turns the log black again.
  Compile(Header("1", "45", "1", "I"));
  EXPECT_EQ(w.RichEdit8->TextColor(), kBlack);
}

TEST_F(CompileTest, AValueThatIsNoNumberEndsInTheErrorBox) {
  // "abc" fails the integer conversion of the Iterations line. That gives a single "error"-kind
  // dialog entry, and the log stops after the header line.
  Compile(Header("abc", "45", "1", "I"));
  EXPECT_EQ(dialogs->Log.size(), 1u);
  EXPECT_EQ(dialogs->Log[0].Kind, "error");
  EXPECT_EQ(dialogs->Log[0].Text, "'abc' is not a valid integer value");
  EXPECT_EQ(form2().RichEdit8->Lines(), (std::vector<std::string>{"Header Pass."}));
  EXPECT_EQ(form1().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(CompileTest, HeaderAngleAndDiameterMoveTheirSliders) {
  struct Case {
    std::string Angle, Diameter;
    int TrackBar10, TrackBar20;
    float PetioleAngle;
    double NodeDiameter;
    std::string Status;  // written by the last handler that ran
  };
  // Sliders hold ten times the value: 45.1 gives 451, and 100 gives 1000, clamped to 720. 20 gives
  // 200, clamped to 100, so the diameter is 10. 0.25 gives 2.5, rounded to 2, and 0 is raised to
  // 1. The angle handler runs before the diameter handler, so the status shows the diameter only
  // where its slider moved: the first two cases keep 10, and the fourth keeps -720.
  const Case cases[] = {
      {"45.1", "1", 451, 10, 45.1f, 1.0, "Petiole Angle = 45.0999984741211"},
      {"100", "1", 720, 10, 72.0f, 1.0, "Petiole Angle = 72"},
      {"-100", "20", -720, 100, -72.0f, 10.0, "Node Diamter = 10"},
      {"-100", "0.25", -720, 2, -72.0f, 0.2, "Node Diamter = 0.2"},  // 2.5 rounds to even
      {"0", "0", 0, 1, 0.0f, 0.1, "Node Diamter = 0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Angle + " / " + c.Diameter);
    // Blanking the status first means a case where no handler ran would show "" instead of the
    // previous case's text.
    form2().SetStatusText("");
    Compile(Header("1", c.Angle, c.Diameter, "I"));
    EXPECT_EQ(form2().TrackBar10->Position(), c.TrackBar10);
    EXPECT_EQ(form2().TrackBar20->Position(), c.TrackBar20);
    EXPECT_EQ(state().PetioleAngle, c.PetioleAngle);
    EXPECT_DOUBLE_EQ(state().NodeDiameter, c.NodeDiameter);
    EXPECT_EQ(state().Sliders.TrackBar20, c.TrackBar20);
    EXPECT_EQ(form2().StatusText(), c.Status);
  }
}

TEST_F(CompileTest, AVeryLongDerivedStringIsShownCut) {
  std::vector<std::string> lines = Header("18", "45", "1", "I");
  lines.insert(lines.end() - 1, "     I=II");
  Compile(lines);
  form1().Button4->click();  // the tree result box shows the string too
  form2().repaint();

  const std::size_t length = std::size_t{1} << 18;
  ASSERT_EQ(state().DerivedString.size(), length);
  const std::vector<std::string> report = form2().RichEdit2->Lines();
  // The report keeps the first 20000 symbols and counts the rest. That line sits third from the
  // end, before the separator and "End of Compiling".
  const std::string cut = std::string(20000, 'I') + " ... (" + std::to_string(length - 20000) + " symbols left out)";
  ASSERT_GE(report.size(), 3u);
  EXPECT_EQ(report[report.size() - 3], cut);
  EXPECT_EQ(report.back(), "End of Compiling");
  const std::string tree = form2().RichEdit3->Line(0);
  // The tree box's line is 13 symbols longer than the derived string before it is cut, so it
  // leaves out 262144 + 13 - 20000 symbols.
  const std::string left = " ... (" + std::to_string(length + 13 - 20000) + " symbols left out)";
  ASSERT_EQ(tree.size(), 20000 + left.size());  // what the box lays out is bounded
  EXPECT_EQ(tree.substr(tree.size() - left.size()), left);
  EXPECT_EQ(dialogs->Messages().back(), "The String is too long.");
}

TEST_F(CompileTest, AnExampleCopiedFromTheTextEditorCompiles) {
  TForm2& w = form2();
  // Select the last example, from its "Plant{" to the end.
  const std::vector<std::string> examples = w.RichEdit7->Lines();
  // The last example has eight lines, from "Plant{" through Iterations, Angle, Diameter, Axiom,
  // the P and A rules, and "}".
  const int start = static_cast<int>(examples.size()) - 8;
  ASSERT_EQ(examples[static_cast<std::size_t>(start)], "Plant{");
  // The cursor starts at the beginning of that block, and moving to End with KeepAnchor selects
  // everything through the end of the document.
  QTextCursor selection(w.RichEdit7->document()->findBlockByNumber(start));
  selection.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  w.RichEdit7->setTextCursor(selection);
  w.BitBtn15->click();

  ClickTab(0);
  w.ClearAll1->trigger();
  w.Paste1->trigger();
  EXPECT_EQ(w.RichEdit1->Lines(), std::vector<std::string>(examples.begin() + start, examples.end()));
  EXPECT_EQ(w.MaskEdit1->Text(), "2");

  Compile();
  EXPECT_EQ(w.RichEdit8->Lines().size(), 5u);
  EXPECT_EQ(w.RichEdit8->TextColor(), kBlack);
  // Two rules, P and A, and a 156-symbol derived string after Iterations=2.
  EXPECT_EQ(dialogs->Messages(), (std::vector<std::string>{"Rule=2, EndRule=0", "all string =156", "Generate Completed"}));
  EXPECT_EQ(state().DerivedString,
            "I[-IL[^IF]I[-IL[^IF]I[-P][+P]IF][+IL[^IF]I[-P][+P]IF]IF][+IL[^IF]I[-IL[^IF]I[-P][+P]IF][+IL[^IF]I[-P][+P]"
            "IF]IF]I[-IL[^IF]I[-P][+P]IF][+IL[^IF]I[-P][+P]IF]IF");
  EXPECT_EQ(w.TrackBar20->Position(), 100);  // Diameter=20, clamped
}

TEST_F(CompileTest, EveryExampleCompilesWithoutAHeaderError) {
  // Only a line equal to "Plant{" starts an example, so the comment and blank lines between blocks
  // are skipped. The inner loop takes lines up to and including the first "}".
  const std::vector<std::string> all = ExampleLSystemLines();
  int examples = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] != "Plant{") continue;
    std::vector<std::string> one;
    for (std::size_t j = i; j < all.size(); ++j) {
      one.push_back(all[j]);
      if (all[j] == "}") break;
    }
    ++examples;
    SCOPED_TRACE(examples);
    Compile(one);
    EXPECT_EQ(form2().RichEdit8->Lines().size(), 5u);
    EXPECT_EQ(form2().RichEdit8->TextColor(), kBlack);
    ASSERT_FALSE(dialogs->Messages().empty());
    EXPECT_EQ(dialogs->Messages().back(), "Generate Completed");
  }
  // The example lines hold seven Plant blocks.
  EXPECT_EQ(examples, 7);
}

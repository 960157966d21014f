// "Component" page: the design state, the first show in flower mode, the
// mode switch and its slider round trip, the size and angle sliders, the
// size and petal spins, and "Leaf Arrangement" on the "Parameter" page.
#include <QLineEdit>

#include <cmath>
#include <fstream>
#include <optional>
#include <vector>

#include "tests/simulator/ui/SylvoraFixture.h"
#include "tests/support/FocusOut.h"

namespace {

// Exercises the workbench's component page. It covers the design-time ranges and captions, the
// flower mode picked on the first show, and the leaf/flower switch that reloads the six size and
// angle sliders from the chosen mode's values. It also covers the slider, size-spin and petal-spin
// handlers and the "Leaf Arrangement" slider that jitters the leaf angles. ShapeLibraryPageTest
// adds opening a shape library through the fake file dialog, choosing a shape and typing into the
// combo. Positions, Captions and Values flatten controls and triples into vectors, so a single
// EXPECT_EQ compares them all in a fixed order.
std::vector<int> Positions(const TForm2& w) {
  return {w.TrackBar11->Position(), w.TrackBar12->Position(), w.TrackBar13->Position(),
          w.TrackBar14->Position(), w.TrackBar17->Position(), w.TrackBar18->Position()};
}

std::vector<std::string> Captions(const TForm2& w) {
  return {w.Label16->Caption(), w.Label22->Caption(), w.Label28->Caption(), w.Label32->Caption()};
}

std::vector<float> Values(const FloatTriple& t) { return {t.X, t.Y, t.Z}; }

// Scans every pixel and stops at the first one that is not pure white, so a blank preview passes
// and an image with no pixels counts as white too.
bool AllWhite(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

}  // namespace

class ComponentPageTest : public SylvoraFixture {
 protected:
  void SetUp() override {
    SylvoraFixture::SetUp();
    StartWithFiles();
    // Tab 2 is the component page, and showing it here is the first show that the flower-mode test
    // inspects.
    ClickTab(2);
  }

  // A user's step on a slider: raises its change even where it ends where it was.
  static void Key(vcl::TrackBar* bar, Qt::Key key) { QTest::keyClick(bar, key); }
  // A real mouse click inside the button, so the mode switch goes through the button's own click
  // handling rather than a programmatic check.
  static void Click(vcl::RadioButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, 10)); }
};

TEST_F(ComponentPageTest, ControlsStandAtTheirDesignSettings) {
  TForm2& w = form2();
  EXPECT_EQ(w.Button5->Caption(), "Open 3D Surface");
  EXPECT_EQ(w.Button6->Caption(), "New Surface");
  EXPECT_EQ(w.RadioButton9->text().toStdString(), "Leaf Surface");
  EXPECT_EQ(w.RadioButton10->text().toStdString(), "Flower Surface");
  EXPECT_EQ(w.ComboBox1->Text(), "No Library");
  EXPECT_EQ(w.ComboBox1->Count(), 0);
  EXPECT_TRUE(w.ComboBox1->isEditable());
  EXPECT_EQ((std::vector<int>{w.SpinEdit5->MinValue(), w.SpinEdit5->MaxValue(), w.SpinEdit5->Value()}),
            (std::vector<int>{1, 100, 15}));
  EXPECT_FALSE(w.SpinEdit5->EditorEnabled());
  EXPECT_EQ((std::vector<int>{w.SpinEdit6->MinValue(), w.SpinEdit6->MaxValue(), w.SpinEdit6->Value()}),
            (std::vector<int>{1, 100, 8}));
  EXPECT_TRUE(w.SpinEdit6->EditorEnabled());
  struct Range {
    vcl::TrackBar* bar;
    int min, max, ticks;
    const char* axis;
  };
  // Size sliders run 1..200 with ticks every 10, and angle sliders run -180..180 with ticks every
  // 15. TrackBar31 has no axis label, and every other bar's label is found by its object name plus
  // "Label".
  for (const Range& r : {Range{w.TrackBar11, 1, 200, 10, "X-Axis"}, Range{w.TrackBar12, 1, 200, 10, "Y-Axis"},
                         Range{w.TrackBar13, 1, 200, 10, "Z-Axis"}, Range{w.TrackBar14, -180, 180, 15, "X-Axis"},
                         Range{w.TrackBar17, -180, 180, 15, "Y-Axis"}, Range{w.TrackBar18, -180, 180, 15, "Z-Axis"},
                         Range{w.TrackBar31, 1, 50, 2, nullptr}}) {
    SCOPED_TRACE(r.bar->objectName().toStdString());
    EXPECT_EQ((std::vector<int>{r.bar->Min(), r.bar->Max(), r.bar->Frequency()}),
              (std::vector<int>{r.min, r.max, r.ticks}));
    if (r.axis) {
      auto* label = w.findChild<vcl::Label*>(r.bar->objectName() + "Label");
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->Caption(), r.axis);
    }
  }
  EXPECT_EQ(w.TrackBar31->Position(), 1);
  EXPECT_EQ(w.Label73->Caption(), "Leaf Arrangement");
  // TrackBar31 lives on ScrollBox4's page, not this one, which is why the tests click tab 3 before
  // stepping it.
  EXPECT_EQ(w.TrackBar31->parentWidget(), w.ScrollBox4->widget());
  EXPECT_EQ(w.Label53->Caption(), "Leaf Shape");
  EXPECT_EQ(w.Label54->Caption(), "Flower Shape");
  for (vcl::Image* image : {w.Image6, w.Image7}) {
    EXPECT_EQ(image->size(), QSize(185, 153));
    EXPECT_TRUE(AllWhite(image->Picture()));
  }
  EXPECT_TRUE(w.RichEdit6->isHidden());
  EXPECT_EQ(w.RichEdit6->LineCount(), 0);
}

TEST_F(ComponentPageTest, TheFirstShowSelectsFlowerModeWithTheSlidersAtTheFlowersZeros) {
  TForm2& w = form2();
  EXPECT_TRUE(w.RadioButton10->Checked());
  EXPECT_EQ(Captions(w), (std::vector<std::string>{"Select Flower Type", "Flower Size", "Flower Scale", "Flower Angle"}));
  EXPECT_FALSE(w.Label33->isHidden());
  EXPECT_FALSE(w.SpinEdit6->isHidden());
  EXPECT_EQ(Positions(w), (std::vector<int>{1, 1, 1, 0, 0, 0}));
  // The main window set the defaults after that, without moving the sliders.
  EXPECT_EQ(Values(state().FlowerSize), (std::vector<float>{1, 0.75f, 1}));
  EXPECT_EQ(Values(state().LeafAngle), (std::vector<float>{-60, 0, 0}));
  EXPECT_TRUE(state().LeafMode);
  EXPECT_EQ(state().PetalCount, 8);

  // A later show follows LeafMode.
  Click(w.RadioButton9);
  form2().hide();
  // LeafMode false here makes the next show check the flower button, although the leaf button was
  // checked before hiding.
  state().LeafMode = false;
  form2().show();
  EXPECT_TRUE(w.RadioButton10->Checked());
}

TEST_F(ComponentPageTest, SwitchingModesPutsTheModesValuesOnTheSlidersAndBack) {
  TForm2& w = form2();
  Click(w.RadioButton9);
  ASSERT_TRUE(w.RadioButton9->Checked());
  EXPECT_EQ(Captions(w), (std::vector<std::string>{"Select Leaf Type", "Leaf Size", "Leaf Scale", "Leaf Angle"}));
  EXPECT_TRUE(w.Label33->isHidden());
  EXPECT_TRUE(w.SpinEdit6->isHidden());
  // LeafSize 1, 0.75, 1 becomes 100, 75, 100, and LeafAngle -60, 0, 0 is put on the angle sliders
  // as it is.
  EXPECT_EQ(Positions(w), (std::vector<int>{100, 75, 100, -60, 0, 0}));
  // The X angle's handler runs last among the sliders that moved during the switch.
  EXPECT_EQ(w.StatusText(), "Leaf Angle in X-Axis = -60");
  EXPECT_TRUE(state().LeafMode);

  // "Leaf Arrangement" adds fractions of a degree; the sliders stay.
  ClickTab(3);
  // A fixed random state makes the jitter repeatable, so the asserts on fractional angles hold on
  // every run.
  state().Random.State = 4242;
  // Twelve steps take the slider from 1 to 13, and each step above 1 adds a jitter to the leaf
  // angles.
  for (int i = 0; i < 12; ++i) Key(w.TrackBar31, Qt::Key_Right);
  ASSERT_EQ(w.TrackBar31->Position(), 13);
  const FloatTriple jittered = state().LeafAngle;
  ASSERT_NE(jittered.X, std::round(jittered.X));
  ASSERT_NE(jittered.Y, std::round(jittered.Y));
  EXPECT_EQ(Positions(w), (std::vector<int>{100, 75, 100, -60, 0, 0}));

  ClickTab(2);
  w.SpinEdit6->SetValue(5);
  Click(w.RadioButton10);
  EXPECT_FALSE(state().LeafMode);
  EXPECT_EQ(state().PetalCount, 5);
  EXPECT_FALSE(w.SpinEdit6->isHidden());
  // Flower sizes equal the leaf sizes, so only the X angle slider moves, from -60 to the flower's
  // 0. LeafAngle keeps its fractions.
  EXPECT_EQ(Positions(w), (std::vector<int>{100, 75, 100, 0, 0, 0}));
  EXPECT_EQ(Values(state().LeafAngle), Values(jittered));

  Click(w.RadioButton9);
  // Only the sliders that moved on the way (from the flower's 0) write their
  // whole position back; the others leave the fraction.
  int moved = 0;
  for (auto [bar, axis] : {std::pair{w.TrackBar14, &FloatTriple::X}, std::pair{w.TrackBar17, &FloatTriple::Y},
                           std::pair{w.TrackBar18, &FloatTriple::Z}}) {
    // nearbyint rounds to the nearest integer, with ties to even under the default rounding mode,
    // which matches where the slider lands.
    const int position = static_cast<int>(std::nearbyint(jittered.*axis));
    EXPECT_EQ(bar->Position(), position);
    EXPECT_EQ(state().LeafAngle.*axis, position != 0 ? static_cast<float>(position) : jittered.*axis);
    moved += position != 0;
  }
  // This guards that the seed 4242 moves at least one slider away from 0, so the write-back branch
  // is really exercised.
  EXPECT_GT(moved, 0);
  // The size sliders stood at 100, 75, 100 in both modes, so no size handler ran and LeafSize is
  // untouched.
  EXPECT_EQ(Values(state().LeafSize), (std::vector<float>{1, 0.75f, 1}));
}

TEST_F(ComponentPageTest, TheShapeListAndTheSizeSpinAreNamedAfterTheModesLabels) {
  TForm2& w = form2();
  const struct Step {
    vcl::RadioButton* mode;  // none: the first show's flower mode
    const char* list;
    const char* size;
  } steps[] = {{nullptr, "Select Flower Type", "Flower Size"},
               {w.RadioButton9, "Select Leaf Type", "Leaf Size"},
               {w.RadioButton10, "Select Flower Type", "Flower Size"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.size);
    if (step.mode != nullptr) Click(step.mode);
    EXPECT_EQ(w.ComboBox1->accessibleName().toStdString(), step.list);
    EXPECT_EQ(w.SpinEdit5->accessibleName().toStdString(), step.size);
  }
  EXPECT_EQ(w.SpinEdit6->accessibleName().toStdString(), "Number of Petals");
}

TEST_F(ComponentPageTest, SlidersWriteTheSelectedModesValueAndItsDigits) {
  TForm2& w = form2();
  Click(w.RadioButton9);
  w.TrackBar11->SetPosition(30);
  // From 30 to 29, and 29 / 100 gives 0.29f.
  Key(w.TrackBar11, Qt::Key_Left);
  EXPECT_EQ(state().LeafSize.X, 0.29f);
  // The status prints the float widened to double with 15 significant digits, so 0.29f shows as
  // 0.28999999165535.
  EXPECT_EQ(w.StatusText(), "Leaf Size in X-Axis = 0.28999999165535");
  // A user's step at the end of the range still runs the handler.
  w.TrackBar18->SetPosition(180);
  state().LeafAngle.Z = 3.25f;
  // The slider stays at its maximum, but the handler still runs and overwrites 3.25 with the
  // position, 180.
  Key(w.TrackBar18, Qt::Key_Right);
  EXPECT_EQ(state().LeafAngle.Z, 180);
  EXPECT_EQ(w.StatusText(), "Leaf Angle in Z-Axis = 180");

  Click(w.RadioButton10);
  const FloatTriple leafSize = state().LeafSize;
  // 75 becomes 76, and 76 / 100 gives 0.76f.
  Key(w.TrackBar12, Qt::Key_Right);
  EXPECT_EQ(state().FlowerSize.Y, 0.76f);
  EXPECT_EQ(w.StatusText(), "Flower Size in Y-Axis = 0.759999990463257");
  Key(w.TrackBar17, Qt::Key_Left);
  EXPECT_EQ(state().FlowerAngle.Y, -1);
  EXPECT_EQ(w.StatusText(), "Flower Angle in Y-Axis = -1");
  // In flower mode the sliders write only the flower triples.
  EXPECT_EQ(Values(state().LeafSize), Values(leafSize));
}

TEST_F(ComponentPageTest, SizeSpinSetsTheModesDivisorWithItsArrowsOnly) {
  TForm2& w = form2();
  Click(w.RadioButton9);
  // 15 becomes 16, and the leaf divisor becomes 1000 / 16 = 62.5. The flower divisor has not been
  // set yet and stays 0.
  QTest::keyClick(w.SpinEdit5, Qt::Key_Up);
  EXPECT_EQ(w.SpinEdit5->Value(), 16);
  EXPECT_EQ(state().LeafSizeDivisor, 62.5f);
  EXPECT_EQ(state().FlowerSizeDivisor, 0);
  // The spin's editor is disabled, so the typed "9" is ignored.
  QTest::keyClicks(w.SpinEdit5, "9");
  EXPECT_EQ(w.SpinEdit5->Value(), 16);
  Click(w.RadioButton10);
  // A switch changes neither the spin nor a divisor.
  EXPECT_EQ(w.SpinEdit5->Value(), 16);
  EXPECT_EQ(state().FlowerSizeDivisor, 0);
  // Two steps take 16 to 14, so only the flower divisor changes, to 1000 / 14.
  QTest::keyClick(w.SpinEdit5, Qt::Key_Down);
  QTest::keyClick(w.SpinEdit5, Qt::Key_Down);
  EXPECT_EQ(state().FlowerSizeDivisor, 1000.0f / 14);
  EXPECT_EQ(state().LeafSizeDivisor, 62.5f);
}

TEST_F(ComponentPageTest, PetalSpinTakesWhatIsTypedUntilItLosesTheFocus) {
  TForm2& w = form2();
  Click(w.RadioButton9);  // the petal count is set in either mode
  w.SpinEdit6->show();
  auto* edit = w.SpinEdit6->findChild<QLineEdit*>();
  edit->selectAll();
  QTest::keyClick(w.SpinEdit6, Qt::Key_Backspace);
  EXPECT_EQ(w.SpinEdit6->Text(), "");
  // An empty field counts as the minimum, 1.
  EXPECT_EQ(state().PetalCount, 1);  // no number counts as the minimum
  edit->selectAll();
  // While typing, 150 is taken past the maximum of 100. Only losing the focus clamps the spin, and
  // the state follows it.
  QTest::keyClicks(w.SpinEdit6, "150");
  EXPECT_EQ(state().PetalCount, 150);
  // The status still shows the leaf switch's text, so the petal handler writes no status.
  EXPECT_EQ(w.StatusText(), "Leaf Angle in X-Axis = -60");  // no status text
  FocusOut(w.SpinEdit6);
  EXPECT_EQ(w.SpinEdit6->Value(), 100);
  EXPECT_EQ(state().PetalCount, 100);
}

TEST_F(ComponentPageTest, LeafArrangementJittersTheLeafAnglesOnlyAtPositionsAboveOne) {
  TForm2& w = form2();
  ClickTab(3);
  w.SetStatusText("before");
  state().LeafAngle = {-60, 0, 0};
  state().Random.State = 77;
  // At position 1 nothing is added, but random numbers are drawn all the same, which moves the
  // generator state.
  Key(w.TrackBar31, Qt::Key_Left);  // stays at 1, still a change
  EXPECT_EQ(w.TrackBar31->Position(), 1);
  EXPECT_EQ(Values(state().LeafAngle), (std::vector<float>{-60, 0, 0}));
  EXPECT_NE(state().Random.State, 77u);  // it drew all the same

  w.TrackBar31->SetPosition(50);  // a change by code runs the handler too
  // The slider is already at its maximum of 50, so each Right key leaves it there yet runs the
  // handler. The check allows up to 4.9 degrees per axis, plus 1e-4 for float rounding.
  for (int move = 0; move < 50; ++move) {
    const FloatTriple before = state().LeafAngle;
    Key(w.TrackBar31, Qt::Key_Right);
    for (float FloatTriple::* axis : {&FloatTriple::X, &FloatTriple::Y, &FloatTriple::Z})
      EXPECT_LE(std::fabs(state().LeafAngle.*axis - before.*axis), 4.9f + 1e-4f);
  }
  EXPECT_NE(Values(state().LeafAngle), (std::vector<float>{-60, 0, 0}));
  // Jitter touches only the leaf angles and writes no status text.
  EXPECT_EQ(Values(state().FlowerAngle), (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(w.StatusText(), "before");
}

class ShapeLibraryPageTest : public ComponentPageTest {
 protected:
  // Writes a plain-text library into the start-up folder.
  std::string Library(const std::string& name, const std::string& text) {
    const fs::path path = StartFile(name);
    // Binary mode writes the text byte for byte, with no newline translation.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  void Open(std::optional<std::string> path) {
    // The fake dialog hands out queued answers in order, and nullopt answers like a cancel.
    dialogs->FileAnswers.push_back(std::move(path));
    QTest::mouseClick(form2().Button5, Qt::LeftButton);
  }
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < app->Form2().ComboBox1->Count(); ++i) items.push_back(app->Form2().ComboBox1->Item(i));
    return items;
  }
  void Choose(int item) {
    vcl::ComboBox* combo = form2().ComboBox1;
    combo->setCurrentIndex(item);
    // setCurrentIndex does not emit activated, which Qt raises only on user interaction, so the
    // signal is emitted by hand to run the choice handler.
    emit combo->activated(item);
  }
  // The sample library opened, in leaf mode, with shape `item` chosen.
  void ChooseFromTheSample(int item) {
    CopyDataFile("SampleLeaves.lib");
    Open(StartFile("SampleLeaves.lib").string());
    Click(form2().RadioButton9);
    Choose(item);
  }
};

TEST_F(ShapeLibraryPageTest, OpenReadsTheFileIntoTheBufferAndACancelReadsTheBufferAgain) {
  TForm2& w = form2();
  Open(std::nullopt);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(state().LeafSurfaceIndex, 0);
  EXPECT_EQ(w.ComboBox1->Text(), "Select Leaf Type");
  EXPECT_EQ(dialogs->FileRequests.back().InitialDir, ".");
  EXPECT_EQ(dialogs->FileRequests.back().Filter, "");

  CopyDataFile("SampleLeaves.lib");
  Open(StartFile("SampleLeaves.lib").string());
  const std::vector<std::string> sample{"Oval Leaf", "Lance Leaf", "Broad Leaf", "Round Leaf", "Petal"};
  EXPECT_EQ(Items(), sample);
  // The leaf index holds 5, the number of shapes read.
  EXPECT_EQ(state().LeafSurfaceIndex, 5);
  // "Round Leaf" is an 11 x 11 grid of points: 10 x 10 squares of two triangles each gives 200.
  EXPECT_EQ(state().FlowerSurfaces[3].TriangleCount, 200);  // the 11 x 11 grid, read whole
  EXPECT_GT(w.RichEdit6->LineCount(), 0);
  // A cancel keeps the list, but leaves no item selected.
  Open(std::nullopt);
  EXPECT_EQ(Items(), sample);
  EXPECT_EQ(w.ComboBox1->ItemIndex(), -1);
  EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(ShapeLibraryPageTest, FailuresKeepTheListOrEmptyItAsTheyArise) {
  TForm2& w = form2();
  Open(Library("two.lib", "Name=A\nPoint=1 2 3\nName=B\nPoint=4 5 6\n"));
  ASSERT_EQ(Items(), (std::vector<std::string>{"A", "B"}));

  // A file that cannot be opened ends the handler before the list is emptied.
  Open((folder / "missing.lib").string());
  EXPECT_EQ(dialogs->Messages().back(), "Cannot open file " + (folder / "missing.lib").string());
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B"}));

  // A number that does not convert leaves the list empty and the text as it was.
  w.ComboBox1->SetText("as it was");
  // "z" fails the integer conversion in D. The list is emptied, and slot 1 still holds A from
  // two.lib.
  Open(Library("bad.lib", "Name=C\nPoint=1 2 3\nName=D\nTriangle=1 2 z\n"));
  EXPECT_EQ(dialogs->Messages().back(), "'z' is not a valid integer value");
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(w.ComboBox1->Text(), "as it was");
  EXPECT_EQ(state().LeafSurfaceIndex, 2);
  EXPECT_EQ(state().FlowerSurfaces[1].Name, "A");

  // A capacity stop lists what was read whole before it, then says so.
  std::string text = "Name=E\nPoint=0 0 0\nName=F\n";
  // 201 triangles go past the 200 allowed per shape. So E, read whole, is listed, and F and
  // anything after it are dropped.
  for (int t = 0; t < 201; ++t) text += "Triangle=1 1 1\n";
  Open(Library("long.lib", text));
  EXPECT_EQ(Items(), std::vector<std::string>{"E"});
  EXPECT_EQ(dialogs->Messages().back(),
            "Leaf 'F' has more than 200 triangles; the 1 leaf before it was read, this leaf and the rest of the "
            "library were left out.");
}

TEST_F(ShapeLibraryPageTest, AChoiceSaysItsNumberThenDrawsThePreviewAndMakesTheModesCopy) {
  TForm2& w = form2();
  // Item 1 is the second shape, reported as number 2. "Lance Leaf" is 3 x 11 points: 2 x 10
  // squares of two triangles gives 40. The divisor 66.666664f is 1000 / 15 with the size spin at
  // 15.
  ChooseFromTheSample(1);
  EXPECT_EQ(dialogs->Messages().back(), "Leaf number 2 was selected.");
  EXPECT_EQ(state().LeafSurfaceIndex, 2);
  EXPECT_EQ(state().FlowerSurfaceIndex, 2);
  EXPECT_EQ(state().LeafTriangleCount, 2 * 2 * 10);  // "Lance Leaf": 3 x 11
  EXPECT_EQ(state().LeafSizeDivisor, 66.666664f);
  EXPECT_FALSE(AllWhite(w.Image6->Picture()));
  EXPECT_EQ(w.Image6->Picture().size(), QSize(185, 153));
  EXPECT_TRUE(AllWhite(w.Image7->Picture()));
  const QImage leafPreview = w.Image6->Picture();

  Click(w.RadioButton10);
  // "Petal" is 5 x 5 points: 4 x 4 squares of two triangles gives 32. The flower preview is drawn,
  // and the leaf preview and count are left as they were.
  Choose(4);
  EXPECT_EQ(dialogs->Messages().back(), "Leaf number 5 was selected.");  // "Leaf" in flower mode too
  EXPECT_EQ(state().LeafSurfaceIndex, 5);
  EXPECT_EQ(state().FlowerTriangleCount, 2 * 4 * 4);  // "Petal": 5 x 5
  EXPECT_FALSE(AllWhite(w.Image7->Picture()));
  EXPECT_EQ(w.Image6->Picture(), leafPreview);
  EXPECT_EQ(state().LeafTriangleCount, 40);
}

TEST_F(ShapeLibraryPageTest, TypingIntoTheComboAsksForALibraryAtEveryKeystrokeAndChangesNothingElse) {
  TForm2& w = form2();
  ChooseFromTheSample(0);
  const std::int32_t triangles = state().LeafTriangleCount;
  const QImage preview = w.Image6->Picture();
  dialogs->Log.clear();
  // Each of the three keystrokes raises the message once, and nothing else changes.
  QTest::keyClicks(w.ComboBox1->lineEdit(), "abc");
  EXPECT_EQ(dialogs->Messages(), std::vector<std::string>(3, "No library, Please Open the Library."));
  EXPECT_EQ(state().LeafSurfaceIndex, 0);
  EXPECT_EQ(state().FlowerSurfaceIndex, 0);
  EXPECT_EQ(state().LeafTriangleCount, triangles);
  EXPECT_EQ(w.Image6->Picture(), preview);
  EXPECT_TRUE(AllWhite(w.Image7->Picture()));
  EXPECT_EQ(Items().size(), 5u);

  // Without a library too.
  Open(Library("empty.lib", ""));
  dialogs->Log.clear();
  QTest::keyClicks(w.ComboBox1->lineEdit(), "x");
  EXPECT_EQ(dialogs->Messages(), std::vector<std::string>{"No library, Please Open the Library."});
}

TEST_F(ShapeLibraryPageTest, AShapesNameTypedThenEnterAndTabChoosesNothingButTheArrowsOnTheClosedListDo) {
  TForm2& w = form2();
  ChooseFromTheSample(0);
  // Up and Down on the closed list choose the next and the previous shape.
  QTest::keyClick(w.ComboBox1, Qt::Key_Down);
  EXPECT_EQ(dialogs->Messages().back(), "Leaf number 2 was selected.");
  EXPECT_EQ(state().LeafTriangleCount, 2 * 2 * 10);  // "Lance Leaf": 3 x 11
  QTest::keyClick(w.ComboBox1, Qt::Key_Up);
  EXPECT_EQ(dialogs->Messages().back(), "Leaf number 1 was selected.");
  QTest::keyClick(w.ComboBox1, Qt::Key_Down);
  const QImage preview = w.Image6->Picture();

  dialogs->Log.clear();
  w.ComboBox1->lineEdit()->selectAll();
  QTest::keyClicks(w.ComboBox1->lineEdit(), "Oval Leaf");
  QTest::keyClick(w.ComboBox1->lineEdit(), Qt::Key_Return);
  QTest::keyClick(w.ComboBox1, Qt::Key_Tab);
  FocusOut(w.ComboBox1);
  // Nine messages come from one per character of "Oval Leaf". Return, Tab and the focus loss add
  // none and choose nothing.
  EXPECT_EQ(dialogs->Messages(), std::vector<std::string>(9, "No library, Please Open the Library."));
  EXPECT_EQ(state().LeafSurfaceIndex, 0);
  EXPECT_EQ(state().LeafTriangleCount, 2 * 2 * 10);
  EXPECT_EQ(w.Image6->Picture(), preview);
  EXPECT_EQ(w.ComboBox1->Text(), "Oval Leaf");
}

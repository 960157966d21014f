// Start-up: the order of the three windows, their places, and the values
// that the create and show handlers leave in the state.
#include <QGuiApplication>
#include <QScreen>

#include "common/richtext/RichTextFiles.h"
#include "simulator/model/ExampleLSystems.h"
#include "simulator/model/SimulationStartUp.h"
#include "tests/simulator/ui/SylvoraFixture.h"

namespace {

QRect Screen() { return QGuiApplication::primaryScreen()->geometry(); }

// Records the order in which the simulator's windows are shown.
class ShowRecorder : public QObject {
 public:
  std::vector<std::string> Shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Show && qobject_cast<QWidget*>(watched) != nullptr &&
        static_cast<QWidget*>(watched)->isWindow() && !watched->objectName().isEmpty())
      Shown.push_back(watched->objectName().toStdString());
    return false;
  }
};

}  // namespace

class StartUpTest : public SylvoraFixture {};

TEST_F(StartUpTest, ShowsTheMainWindowThenTheWorkbenchThenTheViewer) {
  CopyStartUpFiles();
  ShowRecorder recorder;
  qApp->installEventFilter(&recorder);
  Start();
  qApp->removeEventFilter(&recorder);
  EXPECT_EQ(recorder.Shown, (std::vector<std::string>{"Form1", "Form2", "frmCube"}));
  EXPECT_TRUE(dialogs->Log.empty());
  EXPECT_TRUE(form2().isVisible());
  EXPECT_TRUE(cube().isVisible());
  // The workbench was shown before the main window set LeafMode, so its
  // first show selected "Flower Surface" while leaf mode is what holds now.
  EXPECT_TRUE(form2().RadioButton10->Checked());
  EXPECT_FALSE(form2().RadioButton9->Checked());
  EXPECT_TRUE(state().LeafMode);
}

TEST_F(StartUpTest, PlacesTheWindowsToFillTheScreen) {
  StartWithFiles();
  const QRect screen = Screen();
  const int mainHeight = form1().frameGeometry().height();
  EXPECT_EQ(mainHeight, TForm1::DesignClientHeight);
  EXPECT_EQ(form1().frameGeometry(), QRect(0, 0, screen.width(), mainHeight));
  EXPECT_EQ(form1().PageControl1->width(), screen.width() - 100);
  EXPECT_EQ(form2().frameGeometry(), QRect(0, mainHeight, TForm2::DesignWidth, screen.height() - mainHeight));
  EXPECT_EQ(cube().frameGeometry(), QRect(TForm2::DesignWidth, mainHeight, screen.width() - TForm2::DesignWidth,
                                          screen.height() - mainHeight));
  EXPECT_TRUE(form2().PageControl1->isVisible());
  for (int tab = 1; tab < 8; ++tab) EXPECT_FALSE(form2().PageControlOfTab(tab)->isVisible()) << tab;
  const QRect tree = form2().RichEdit3->geometry();
  EXPECT_EQ(tree.y() + tree.height(), screen.height() - 50);
}

TEST_F(StartUpTest, SetsTheStartValuesOfEveryWindow) {
  StartWithFiles();
  const SimulationState& s = state();
  EXPECT_EQ(fs::path(s.StartDir), fs::current_path());
  EXPECT_TRUE(s.EditorVisible);
  // The workbench's show sequence, with every control at its design value.
  EXPECT_EQ(s.PetioleAngle, 45.0f);
  EXPECT_EQ(s.PetioleBitAngle, 0.79f);
  EXPECT_EQ(s.NodeBirthRate, 5.0);
  EXPECT_EQ(s.NodeDiameter, 1.0);
  EXPECT_EQ(s.NodeLength, 0.35);
  EXPECT_EQ(s.PetioleLength, 0.25);
  EXPECT_EQ(s.ShortInternodeRatio, 0.1);
  EXPECT_EQ(s.ShortPetioleRatio, 0.1);
  EXPECT_EQ(s.ShortInternodeDiameter, 0.8);
  EXPECT_EQ(s.ShortPetioleDiameter, 0.8);
  EXPECT_TRUE(s.JpegFormat);
  EXPECT_FALSE(s.GifFormat);
  EXPECT_EQ(s.TimeStep, 0.25);
  EXPECT_EQ(s.PetalCount, 8);
  // Creation of the workbench and the viewer, and the viewer's show (its
  // first frame then pauses it, which is the viewer's own business).
  EXPECT_EQ(s.PlantScale, 0.5f);
  EXPECT_FALSE(s.Busy);
  EXPECT_EQ(s.TranslationY, -3);
  EXPECT_EQ(s.TranslationZ, -14);
  // The end of the main window's show.
  EXPECT_TRUE(s.TextureOn);
  EXPECT_FALSE(s.Capturing);
  EXPECT_EQ(s.LeafAngle.X, -60.0f);
  EXPECT_EQ(s.LeafSize.Y, 0.75f);
  EXPECT_EQ(s.FlowerSize.Y, 0.75f);
  const ColorTableArray defaults = DefaultColorTable();
  for (int i = 0; i < ColorEntryCount; ++i) {
    EXPECT_EQ(s.ColorTable[i].R, defaults[i].R) << i;
    EXPECT_EQ(s.ColorTable[i].G, defaults[i].G) << i;
    EXPECT_EQ(s.ColorTable[i].B, defaults[i].B) << i;
  }
  EXPECT_TRUE(s.DerivedString.empty());
  EXPECT_EQ(s.NodeCount, 0);
  // The files of the start-up folder are on their pages.
  EXPECT_EQ(form2().RichEdit7->Lines(), ExampleLSystemLines());
  EXPECT_EQ(form2().RichEdit9->Lines(), richtext::LoadPlainTextLinesFromFile(StartFile("Manual.hlp").string()));
}

struct MissingFiles {
  bool Example, Manual;  // present in the start-up folder
};

class MissingFileTest : public SylvoraFixture, public testing::WithParamInterface<MissingFiles> {};

TEST_P(MissingFileTest, EachMissingFileGetsOneErrorBoxAndTheRestStillRuns) {
  const MissingFiles c = GetParam();
  if (c.Example) CopyDataFile("LsysExam.Lsys");
  if (c.Manual) CopyDataFile("Manual.hlp");
  Start();
  std::vector<std::string> expected;
  if (!c.Example) expected.push_back("Cannot open file " + StartFile("LsysExam.Lsys").string());
  if (!c.Manual) expected.push_back("Cannot open file " + StartFile("Manual.hlp").string());
  ASSERT_EQ(dialogs->Messages(), expected);
  for (const auto& shown : dialogs->Log) EXPECT_EQ(shown.Kind, "error");
  // The editors whose load failed keep their design text.
  EXPECT_EQ(form2().RichEdit7->Lines(), ExampleLSystemLines());
  if (!c.Manual) {
    EXPECT_EQ(form2().RichEdit9->LineCount(), 0);
  }
  // The three windows are there and the parameters are set.
  EXPECT_TRUE(form2().isVisible());
  EXPECT_TRUE(cube().isVisible());
  EXPECT_EQ(state().PetioleAngle, 45.0f);
  EXPECT_EQ(state().TimeStep, 0.25);
  EXPECT_EQ(state().PetalCount, 8);
  EXPECT_TRUE(state().JpegFormat);
  EXPECT_TRUE(form2().RadioButton10->Checked());
  EXPECT_TRUE(state().LeafMode);
  EXPECT_FALSE(state().Busy);
}

INSTANTIATE_TEST_SUITE_P(StartUp, MissingFileTest,
                         testing::Values(MissingFiles{false, true}, MissingFiles{true, false},
                                         MissingFiles{false, false}));

TEST_F(StartUpTest, ActivationPutsTheMainWindowBackAtTheTopLeft) {
  StartWithFiles();
  form1().move(120, 200);
  cube().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&cube()));
  form1().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
  EXPECT_EQ(form1().frameGeometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(form1().width(), Screen().width());
}

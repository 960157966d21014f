// What a new user does to see a plant grow: compile an example, generate the
// plant, read the sample growth data, fit it for all organs, show and play.
#include "simulator/model/ExampleLSystems.h"
#include "tests/simulator/ui/ViewerFixture.h"

namespace {

// The n-th definition (from 1) of the example file.
std::vector<std::string> Example(int n) {
  std::vector<std::string> lines, definition;
  int seen = 0;
  for (const std::string& line : ExampleLSystemLines()) {
    if (line == "Plant{") ++seen;
    if (seen == n) definition.push_back(line);
    if (seen == n && line == "}") break;
  }
  return definition;
}

// Pixels in the internode colour (255, 150, 50), lit or shaded: red above
// green above blue, well apart. Neither the grass nor the black background
// comes near.
int StemPixels(const PanelPicture& p) {
  int n = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const Rgb c = p.At(x, y);
      n += c.r > c.g + 20 && c.g > c.b + 20 ? 1 : 0;
    }
  return n;
}

}  // namespace

class GrowthInTheViewerTest : public ViewerFixture {};

TEST_F(GrowthInTheViewerTest, AfterFitCurveThePlantAppearsAndGrows) {
  ASSERT_NO_FATAL_FAILURE(StartViewer());
  CopyDataFile("GrowthData.txt");
  TForm2& w = form2();
  w.RichEdit1->SetLines(Example(2));
  form1().Button3->click();  // "Compile L-system"
  form1().Button4->click();  // "Generate Plant"
  form1().Button6->click();  // "Animation Show"
  ASSERT_GT(state().NodeCount, 20);
  const PanelPicture before = Frame();
  EXPECT_LT(StemPixels(before), 10);

  dialogs->Log.clear();
  dialogs->FileAnswers.push_back(StartFile("GrowthData.txt").string());
  QTest::mouseClick(w.Button1, Qt::LeftButton);  // "Read Data"
  EXPECT_EQ(w.RichEdit4->LineCount(), 30);
  QTest::mouseClick(w.Button2, Qt::LeftButton);  // "Fit Curve", "All"
  ASSERT_EQ(dialogs->Messages().size(), 3u);
  EXPECT_EQ(dialogs->Messages()[0], "LifeCycle time=30");
  EXPECT_EQ(dialogs->Messages()[1], "# of Var = 3");
  EXPECT_EQ(state().LifeCycleTime, 30);
  EXPECT_GT(state().InternodeGrowth.Top, 4.4);
  EXPECT_LT(state().InternodeGrowth.Bottom, 0.3);

  // The viewer's end follows the fit: Round(|1 - 5| x 30) + 150.
  const PanelPicture grown = Frame();
  EXPECT_EQ(state().AnimationEndTime, 270);
  EXPECT_EQ(TimeBar()->Max(), 270);
  EXPECT_GT(StemPixels(grown), 300);

  // Young, then older: the plant grows.
  TimeBar()->SetPosition(5);
  const int young = StemPixels(Frame());
  TimeBar()->SetPosition(40);
  const int older = StemPixels(Frame());
  EXPECT_LT(young, older);

  // "Play": every frame moves the plant time on.
  QTest::mouseClick(w.BitBtn12, Qt::LeftButton);
  const double start = state().PlantTime;
  Frame();
  Frame();
  EXPECT_GT(state().PlantTime, start);
}

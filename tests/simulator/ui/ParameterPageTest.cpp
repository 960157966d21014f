// "Parameter" page: what each slider stores, at which width, what it writes
// to the status bar, and the copies of the positions that the drawing reads.
#include <QKeyEvent>

#include <functional>
#include <optional>

#include "common/text/Text.h"
#include "tests/simulator/ui/SylvoraFixture.h"

namespace {

using Stored = std::function<long double(const SimulationState&)>;

// The slider of the workbench with this system name.
vcl::TrackBar* Slider(TForm2& w, const char* name) {
  // findChild searches the form's descendants by object name; EXPECT rather than ASSERT is used
  // because gtest's ASSERT macros only work in functions returning void, so a missing name is
  // reported and the null pointer is returned.
  auto* bar = w.findChild<vcl::TrackBar*>(name);
  EXPECT_NE(bar, nullptr) << name;
  return bar;
}

}  // namespace

// Each test starts the simulator with its files and opens tab 3, the Parameter page, before
// anything is checked.
class ParameterPageTest : public SylvoraFixture {
 protected:
  void SetUp() override {
    SylvoraFixture::SetUp();
    StartWithFiles();
    ClickTab(3);
  }

  // A user's arrow key on the slider.
  static void Key(vcl::TrackBar* bar, Qt::Key key) { QTest::keyClick(bar, key); }

  // Fixed format settings with a '.' decimal separator keep the expected digits the same on any
  // machine locale.
  std::string Digits(long double v) const { return text::FloatToStr(v, FormatSettings{'.', ","}); }
};

TEST_F(ParameterPageTest, EachSliderStoresItsValueAndNamesIt) {
  struct Case {
    const char* Slider;
    int Position;
    const char* Status;  // nullptr: writes nothing
    Stored Parameter;    // empty: stores nothing
    const char* Value;   // the parameter's digits after the move
    // Pointer to the SliderMirrors field that must equal the position after the move; nullptr
    // means the case has no mirror to check.
    int SliderMirrors::*Mirror;
  };
  // Positions are scaled per slider: TrackBar10 divides by 10 (450 gives 45), TrackBar19 by 100
  // (35 gives 0.35), TrackBar20 by 10 (27 gives 2.7). Values like 451 giving 45.0999984741211 show
  // the parameter passing through single precision, so 45.1 prints with float rounding.
  const Case cases[] = {
      {"TrackBar10", 451, "Petiole Angle = 45.0999984741211", [](auto& s) { return s.PetioleAngle; },
       "45.0999984741211", nullptr},
      {"TrackBar10", 450, "Petiole Angle = 45", [](auto& s) { return s.PetioleAngle; }, "45", nullptr},
      {"TrackBar10", -720, "Petiole Angle = -72", [](auto& s) { return s.PetioleAngle; }, "-72", nullptr},
      {"TrackBar19", 35, "Node Length = 0.35", [](auto& s) { return s.NodeLength; }, "0.35",
       &SliderMirrors::TrackBar19},
      {"TrackBar19", 300, "Node Length = 3", [](auto& s) { return s.NodeLength; }, "3", &SliderMirrors::TrackBar19},
      {"TrackBar20", 27, "Node Diamter = 2.7", [](auto& s) { return s.NodeDiameter; }, "2.7",
       &SliderMirrors::TrackBar20},
      {"TrackBar21", 1, "Node Birth Rate = 0.1", [](auto& s) { return s.NodeBirthRate; }, "0.1", nullptr},
      {"TrackBar22", 299, "Petiole Length = 2.99", [](auto& s) { return s.PetioleLength; }, "2.99",
       &SliderMirrors::TrackBar22},
      {"TrackBar23", 79, "Petiole BitAngle = 0.790000021457672", [](auto& s) { return s.PetioleBitAngle; },
       "0.790000021457672", nullptr},
      {"TrackBar23", -10000, "Petiole BitAngle = -100", [](auto& s) { return s.PetioleBitAngle; }, "-100",
       nullptr},
      // The length factors show the internode diameter factor's value.
      {"TrackBar34", 500, "InterNode Reduce = 0.9", {}, nullptr, &SliderMirrors::TrackBar34},
      {"TrackBar35", 50, "InterNode Reduce = 0.9", {}, nullptr, &SliderMirrors::TrackBar35},
      {"TrackBar15", 57, "InterNode Reduce = 0.57", {}, nullptr, &SliderMirrors::TrackBar15},
      {"TrackBar16", 100, "Petiole Reduce = 1", {}, nullptr, &SliderMirrors::TrackBar16},
      {"TrackBar25", 105, "Leaf Reduce = 1.05", {}, nullptr, &SliderMirrors::TrackBar25},
      {"TrackBar26", 51, "Flower Reduce = 0.51", {}, nullptr, &SliderMirrors::TrackBar26},
      {"TrackBar27", 33, "Short Internode Ratio = 0.33", [](auto& s) { return s.ShortInternodeRatio; }, "0.33",
       nullptr},
      {"TrackBar33", 1, "Short Internode Diameter = 0.01", [](auto& s) { return s.ShortInternodeDiameter; },
       "0.01", nullptr},
      {"TrackBar28", 100, "Short Petiole Ratio = 1", [](auto& s) { return s.ShortPetioleRatio; }, "1", nullptr},
      {"TrackBar32", 7, "Short Petiole Diameter = 0.07", [](auto& s) { return s.ShortPetioleDiameter; }, "0.07",
       nullptr},
      {"TrackBar29", 1, "Time Step Zize = 0.01", [](auto& s) { return s.TimeStep; }, "0.01", nullptr},
      {"TrackBar30", 30, nullptr, {}, nullptr, &SliderMirrors::TrackBar30},
  };
  TForm2& w = form2();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Slider) + " at " + std::to_string(c.Position));
    vcl::TrackBar* bar = Slider(w, c.Slider);
    // Stand one step off the position, then move onto it as the user does.
    const bool fromAbove = c.Position < bar->Max();
    bar->SetPosition(c.Position + (fromAbove ? 1 : -1));
    // Reset after SetPosition so that only the handler run by the key press can change the status
    // text.
    w.SetStatusText("before");
    Key(bar, fromAbove ? Qt::Key_Left : Qt::Key_Right);
    ASSERT_EQ(bar->Position(), c.Position);
    // A null Status expects the sentinel untouched, as for TrackBar30, which writes nothing.
    EXPECT_EQ(w.StatusText(), c.Status ? c.Status : "before");
    if (c.Parameter) {
      EXPECT_EQ(Digits(c.Parameter(state())), c.Value);
    }
    if (c.Mirror) {
      EXPECT_EQ(state().Sliders.*c.Mirror, c.Position);
    }
  }
}

TEST_F(ParameterPageTest, SlidersStandAtTheirDesignSettings) {
  struct Case {
    const char* Slider;
    const char* Caption;
    int Min, Max, Ticks, Start;
  };
  const Case cases[] = {
      {"TrackBar10", "Initial value of Petiole Angle", -720, 720, 60, 450},
      {"TrackBar19", "Stem length", 1, 300, 10, 35},
      {"TrackBar20", "Node Diamter", 1, 100, 5, 10},
      {"TrackBar21", "Node Birth Rate", 1, 100, 5, 50},
      {"TrackBar22", "Petiole Length", 1, 300, 10, 25},
      {"TrackBar23", "Petiole BitAngle", -10000, 10000, 1000, 79},
      {"TrackBar34", "Internode Reduce", 50, 500, 20, 100},
      {"TrackBar35", "Petiole Reduce", 50, 500, 20, 100},
      {"TrackBar15", "Internode Reduce", 50, 100, 2, 90},
      {"TrackBar16", "Petiole Reduce", 50, 100, 2, 90},
      {"TrackBar25", "Leaf Reduce", 50, 105, 2, 95},
      {"TrackBar26", "Flower Reduce", 50, 105, 2, 95},
      {"TrackBar27", "Short Internod Ratio", 1, 100, 5, 10},
      {"TrackBar33", "Short Internode Diameter", 1, 100, 5, 80},
      {"TrackBar28", "Short Petiole Ratio", 1, 100, 5, 10},
      {"TrackBar32", "Short Petiole Diameter", 1, 100, 5, 80},
      {"TrackBar29", "Time Step", 1, 100, 5, 25},
      {"TrackBar30", "Wind", 1, 30, 1, 5},
  };
  TForm2& w = form2();
  // Starting at -1 lets the first slider's y of 0 or more pass; every later slider must then lie
  // strictly below the previous one in the table's order.
  int top = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Slider);
    vcl::TrackBar* bar = Slider(w, c.Slider);
    // Comparing the four settings as one vector prints all of them when any differs.
    EXPECT_EQ((std::vector<int>{bar->Min(), bar->Max(), bar->Frequency(), bar->Position()}),
              (std::vector<int>{c.Min, c.Max, c.Ticks, c.Start}));
    EXPECT_EQ(bar->accessibleName().toStdString(), c.Caption);
    auto* label = w.findChild<vcl::Label*>(QString(c.Slider) + "Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), c.Caption);
    // Top to bottom in the page's order, the caption at the slider's left.
    EXPECT_GT(bar->y(), top);
    // The label's right edge may touch but not pass the slider's left edge.
    EXPECT_LT(label->x() + label->width(), bar->x() + 1);
    top = bar->y();
  }
  // The two headings group the length and the diameter factors.
  auto* length = w.findChild<vcl::Label*>("LengthAdjustmentLabel");
  auto* diameter = w.findChild<vcl::Label*>("DiameterAdjustmentLabel");
  ASSERT_NE(length, nullptr);
  ASSERT_NE(diameter, nullptr);
  EXPECT_EQ(length->Caption(), "Length Adjustment");
  EXPECT_EQ(diameter->Caption(), "Diameter Adjustment");
  // The length heading sits between TrackBar23 and TrackBar34, the diameter heading between
  // TrackBar35 and TrackBar15.
  EXPECT_LT(w.TrackBar23->y(), length->y());
  EXPECT_LT(length->y(), w.TrackBar34->y());
  EXPECT_LT(w.TrackBar35->y(), diameter->y());
  EXPECT_LT(diameter->y(), w.TrackBar15->y());
}

TEST_F(ParameterPageTest, TheSharedReduceHandlerAlwaysShowsTheDiameterFactor) {
  TForm2& w = form2();
  w.SetStatusText("before");
  // TrackBar34 steps from 100 to 101, yet the text shows TrackBar15's 90 as 0.9.
  Key(w.TrackBar34, Qt::Key_Right);
  EXPECT_EQ(w.StatusText(), "InterNode Reduce = 0.9");
  w.TrackBar15->SetPosition(62);
  // TrackBar35 now stands at its Max of 500, so the Right key below cannot move it.
  w.TrackBar35->SetPosition(w.TrackBar35->Max());
  // Every user step runs the handler, also one that ends where it was.
  w.SetStatusText("before");
  Key(w.TrackBar35, Qt::Key_Right);
  EXPECT_EQ(w.TrackBar35->Position(), 500);
  // The handler still ran: 62 from TrackBar15, divided by 100, gives 0.62.
  EXPECT_EQ(w.StatusText(), "InterNode Reduce = 0.62");
  // Each keeps the drawing's copy of its own position.
  EXPECT_EQ(state().Sliders.TrackBar34, 101);
  EXPECT_EQ(state().Sliders.TrackBar35, 500);
  EXPECT_EQ(state().Sliders.TrackBar15, 62);
  // A position set by code to where the slider stands raises nothing.
  w.SetStatusText("before");
  // 101 is already TrackBar34's position, so no change is signalled and the sentinel stays.
  w.TrackBar34->SetPosition(101);
  EXPECT_EQ(w.StatusText(), "before");
}

TEST_F(ParameterPageTest, PetioleAngleTakesEffectAtTheNextGeneratePlant) {
  TForm2& w = form2();
  w.RichEdit1->SetLines({"Plant{", "     Iterations=1", "     Angle=45", "     Diameter=1", "     Axiom=I[+I]",
                         "}"});
  dialogs->Log.clear();
  // Angle=45 in the source is stored on the slider scaled by 10.
  form1().Button3->click();  // "Compile L-system" sets the slider to 450
  ASSERT_EQ(w.TrackBar10->Position(), 450);
  w.TrackBar10->SetPosition(300);
  // Compiling alone builds no nodes, so the new slider value cannot have reached any plant yet.
  EXPECT_EQ(state().NodeCount, 0);  // nothing generated yet
  form1().Button4->click();         // "Generate Plant"
  ASSERT_EQ(state().NodeCount, 2);
  // 300 divided by 10 gives 30 degrees, so the turn came from the moved slider, not from the
  // compiled Angle of 45.
  EXPECT_FLOAT_EQ(state().Nodes[2].Turn, 30.0f);
}

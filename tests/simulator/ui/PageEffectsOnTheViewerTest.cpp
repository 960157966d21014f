// The workbench's sliders and colour editor as the viewer shows them: each
// change is in the next frame.
#include "tests/simulator/ui/ViewerFixture.h"

class PageEffectsOnTheViewerTest : public ViewerFixture {
 protected:
  void SetUp() override {
    ViewerFixture::SetUp();
    StartViewer();
    // Internodes, petioles and their short kinds, grown along stored
    // growth functions.
    form2().RichEdit1->SetLines({"Plant{", "     Iterations=1", "     Angle=45", "     Diameter=1",
                                 "     Axiom=I[+I]i[-i]I", "}"});
    form1().Button3->click();  // "Compile L-system"
    form1().Button4->click();  // "Generate Plant"
    form1().Button6->click();  // "Animation Show"
    ASSERT_EQ(state().NodeCount, 5);
    state().InternodeGrowth = {0, 30, 0.5, 20};
    state().PetioleGrowth = {0, 30, 0.5, 20};
    state().Paused = true;
    state().PlantTime = 100;
    // Short segments as long as full ones, so that their diameters show.
    form2().TrackBar27->SetPosition(100);
    form2().TrackBar28->SetPosition(100);
  }
};

TEST_F(PageEffectsOnTheViewerTest, EverySliderTheDrawingReadsChangesTheNextFrame) {
  TForm2& w = form2();
  struct Case {
    vcl::TrackBar* Slider;
    int Position;
  };
  const Case cases[] = {
      {w.TrackBar19, 150},  // stem length
      {w.TrackBar20, 40},   // diameter
      {w.TrackBar22, 150},  // petiole length
      {w.TrackBar34, 200},  // internode length factor
      {w.TrackBar35, 300},  // petiole length factor
      {w.TrackBar15, 50},   // internode diameter factor
      {w.TrackBar16, 50},   // petiole diameter factor
      {w.TrackBar27, 30},   // short internode ratio
      {w.TrackBar33, 10},   // short internode diameter
      {w.TrackBar28, 30},   // short petiole ratio
      {w.TrackBar32, 10},   // short petiole diameter
      {w.TrackBar1, 300},   // rotation in x
      {w.TrackBar2, 450},   // rotation in y
      {w.TrackBar3, 300},   // rotation in z
      {w.TrackBar4, 10},    // translation in x
      {w.TrackBar5, -10},   // translation in y
      {w.TrackBar6, -60},   // translation in z
      {w.TrackBar7, 30},    // zoom
      {w.TrackBar9, 12},    // plant scale
      {w.TrackBar24, 30},   // time: a younger plant
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Slider->objectName().toStdString());
    const int design = c.Slider->Position();
    const PanelPicture before = Frame();
    c.Slider->SetPosition(c.Position);
    EXPECT_GT(Frame().DifferingPixels(before), 20);
    // Back, so that the whole plant stays in view for the next case.
    c.Slider->SetPosition(design);
  }
}

TEST_F(PageEffectsOnTheViewerTest, TheColourEditorRecoloursStemsBackgroundAndGround) {
  TForm2& w = form2();
  ClickTab(5);
  const auto mix = [&](vcl::RadioButton* organ, RGBColor c) {
    QTest::mouseClick(organ, Qt::LeftButton, {}, QPoint(8, organ->height() / 2));
    w.ScrollBar1->SetPosition(c.R);
    w.ScrollBar2->SetPosition(c.G);
    w.ScrollBar3->SetPosition(c.B);
  };
  PanelPicture p = Frame();
  const int cx = p.width / 2 + 100;  // beside the stem
  double wx = 0, wy = 0;
  Project(0, -2.5 + 0.3, 0, wx, wy);  // low on the main stem
  const int sx = static_cast<int>(wx), sy = static_cast<int>(wy);
  const int gy = p.height / 10;  // the near part of the ground
  const Rgb stem = p.At(sx, sy), ground = p.At(cx, gy);

  mix(w.RadioButton7, {20, 40, 200});  // "BackGround"
  p = Frame();
  EXPECT_EQ(p.At(5, p.height - 5), (Rgb{20, 40, 200}));

  mix(w.RadioButton1, {0, 0, 255});  // "Internode": a blue stem
  p = Frame();
  const Rgb blue = p.At(sx, sy);
  EXPECT_NE(blue, stem);
  EXPECT_GT(blue.b, blue.r);
  EXPECT_GT(blue.b, blue.g);

  // "Land": a red ground, seen without the grass picture on it.
  QTest::mouseClick(w.CheckBox3, Qt::LeftButton);  // "Set Leaf Texture" off
  mix(w.RadioButton8, {255, 0, 0});
  p = Frame();
  const Rgb red = p.At(cx, gy);
  EXPECT_NE(red, ground);
  EXPECT_GT(red.r, 50);
  EXPECT_EQ(red.g, 0);
  EXPECT_EQ(red.b, 0);
}

// "Animation" page: the view sliders with their value labels, the crosses of
// step buttons, "Play" and "Pause", and the time bar that the viewer's frames
// drive.
#include <QStyle>
#include <QStyleOptionSlider>

#include <functional>

#include "common/text/Text.h"
#include "tests/simulator/ui/SylvoraFixture.h"

// Each test starts the simulator with its files and switches to tab 4 first.
class AnimationPageTest : public SylvoraFixture {
 protected:
  void SetUp() override {
    SylvoraFixture::SetUp();
    StartWithFiles();
    ClickTab(4);
  }

  // The viewer has drawn its first frame once the frame set the end time.
  void WaitForFirstFrame() {
    // Polls for up to 20 seconds until the viewer's first frame sets a non-zero end time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state().AnimationEndTime != 0; }, 20000))
        << "the viewer drew no first frame";
  }

  // A press and release on the slider's thumb, which leaves it where it is.
  static void ClickThumb(vcl::TrackBar* bar) {
    // The style option is filled from the slider's own range, position and ticks, so
    // subControlRect returns the handle where it is actually drawn.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->value();
    option.sliderValue = bar->value();
    option.tickPosition = bar->tickPosition();
    option.tickInterval = bar->tickInterval();
    option.subControls = QStyle::SC_SliderHandle;
    const QPoint thumb =
        bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar).center();
    // Pressing and releasing at the same point gives a click with no drag.
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb);
  }

  // Formats with '.' as the decimal point, so the expected strings are fixed.
  std::string Digits(long double v) const { return text::FloatToStr(v, FormatSettings{'.', ","}); }
};

// Rotation and translation sliders are in tenths: position -1800 gives -180. Zoom and velocity are
// taken as they stand. Plant scale is in tenths too: position 1 stores 0.100000001490116, which is
// 0.1 held as a float.
TEST_F(AnimationPageTest, EachSliderStoresItsValueAndShowsItTwice) {
  using Stored = std::function<long double(const SimulationState&)>;
  TForm2& w = form2();
  struct Case {
    vcl::TrackBar* Slider;
    int Position;
    const char* Status;
    vcl::Label* ValueLabel;
    const char* Value;
    Stored Parameter;
    const char* Digits;  // the parameter as stored
  };
  const Case cases[] = {
      {w.TrackBar1, -1800, "Rotation in X = -180", w.Label44, " X = -180", [](auto& s) { return s.RotationX; },
       "-180"},
      {w.TrackBar2, 1, "Rotation in Y = 0.1", w.Label44, " Y = 0.1", [](auto& s) { return s.RotationY; }, "0.1"},
      {w.TrackBar3, 905, "Rotation in Z = 90.5", w.Label44, " Z = 90.5", [](auto& s) { return s.RotationZ; },
       "90.5"},
      {w.TrackBar4, 150, "Translation in X = 15", w.Label45, " X = 15", [](auto& s) { return s.TranslationX; },
       "15"},
      {w.TrackBar5, -27, "Translation in Y = -2.7", w.Label45, " Y = -2.7",
       [](auto& s) { return s.TranslationY; }, "-2.7"},
      {w.TrackBar6, 2, "Translation in Z = 0.2", w.Label45, " Z = 0.2", [](auto& s) { return s.TranslationZ; },
       "0.2"},
      {w.TrackBar7, 175, "Zoom = 175", w.Label46, " = 175", [](auto& s) { return s.Zoom; }, "175"},
      {w.TrackBar8, 10, "Animation Velocity = 10", w.Label47, " = 10",
       [](auto& s) { return s.AnimationVelocity; }, "10"},
      {w.TrackBar9, 1, "Plant Scalation = 0.100000001490116", w.Label48, " = 0.100000001490116",
       [](auto& s) { return s.PlantScale; }, "0.100000001490116"},
      {w.TrackBar9, 100, "Plant Scalation = 10", w.Label48, " = 10", [](auto& s) { return s.PlantScale; }, "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Slider->objectName().toStdString() + " at " + std::to_string(c.Position));
    // The slider starts one step away and a key moves it onto the target, so the change handler
    // runs. For the maximum (TrackBar9 at 100) it starts at 99 and Right is pressed.
    const bool fromAbove = c.Position < c.Slider->Max();
    c.Slider->SetPosition(c.Position + (fromAbove ? 1 : -1));
    // The status text is reset first, so a match shows that the key press wrote it.
    w.SetStatusText("before");
    QTest::keyClick(c.Slider, fromAbove ? Qt::Key_Left : Qt::Key_Right);
    ASSERT_EQ(c.Slider->Position(), c.Position);
    EXPECT_EQ(w.StatusText(), c.Status);
    // Rotations share Label44 and translations share Label45, so each label shows the axis and
    // value that moved last.
    EXPECT_EQ(c.ValueLabel->Caption(), c.Value);
    EXPECT_EQ(Digits(c.Parameter(state())), c.Digits);
  }
  // Velocity 10 makes every frame wait 180 ms; leave the test quick to end.
  w.TrackBar8->SetPosition(0);
}

TEST_F(AnimationPageTest, SlidersStandAtTheirDesignSettingsWithEmptyValueLabels) {
  TForm2& w = form2();
  struct Case {
    vcl::TrackBar* Slider;
    int Min, Max, Ticks, Start;
  };
  // Translation Y starts at -27 and translation Z at -128, and translation Z has a maximum of 2.
  const Case cases[] = {
      {w.TrackBar1, -1800, 1800, 100, 0}, {w.TrackBar2, -1800, 1800, 100, 0}, {w.TrackBar3, -1800, 1800, 100, 0},
      {w.TrackBar4, -150, 150, 15, 0},    {w.TrackBar5, -150, 150, 15, -27},  {w.TrackBar6, -150, 2, 7, -128},
      {w.TrackBar7, 2, 175, 10, 51},      {w.TrackBar8, 0, 10, 1, 0},         {w.TrackBar9, 1, 100, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Slider->objectName().toStdString());
    EXPECT_EQ((std::vector<int>{c.Slider->Min(), c.Slider->Max(), c.Slider->Frequency(), c.Slider->Position()}),
              (std::vector<int>{c.Min, c.Max, c.Ticks, c.Start}));
  }
  for (vcl::Label* label : {w.Label44, w.Label45, w.Label46, w.Label47, w.Label48}) EXPECT_EQ(label->Caption(), "");
  // Until a slider moves, the view keeps the viewer's own translation.
  EXPECT_EQ(state().TranslationY, -3);
  EXPECT_EQ(state().TranslationZ, -14);
  // The time bar is about twice as long as the others, "Play" and "Pause"
  // to its right.
  EXPECT_GT(w.TrackBar24->width(), 18 * w.TrackBar9->width() / 10);
  // The Play button's left edge is at or right of the time bar's right edge.
  EXPECT_GE(w.BitBtn12->x(), w.TrackBar24->x() + w.TrackBar24->width());
  EXPECT_GT(w.BitBtn13->x(), w.BitBtn12->x());
  EXPECT_EQ(w.BitBtn12->Caption(), "Play");
  EXPECT_EQ(w.BitBtn13->Caption(), "Pause");
}

TEST_F(AnimationPageTest, AValueLabelShowsOnlyTheAxisMovedLast) {
  TForm2& w = form2();
  // Position 450 is 45 degrees; the label shows only the Y axis.
  w.TrackBar2->SetPosition(450);
  EXPECT_EQ(w.Label44->Caption(), " Y = 45");
  // Position -5 is -0.5, and the shared label now shows X in place of Y.
  w.TrackBar1->SetPosition(-5);
  EXPECT_EQ(w.Label44->Caption(), " X = -0.5");
  // Moving one axis leaves the others of the view as they were.
  EXPECT_EQ(state().RotationY, 45);
  // TranslationY stays -3 even though its slider stands at -27 (-2.7), because only a move of that
  // slider writes it.
  EXPECT_EQ(state().TranslationY, -3);
  w.TrackBar6->SetPosition(-100);
  EXPECT_EQ(w.Label45->Caption(), " Z = -10");
  EXPECT_EQ(state().TranslationY, -3);
  // Moving a translation slider writes only Label45, so Label44 keeps its rotation text.
  EXPECT_EQ(w.Label44->Caption(), " X = -0.5");
}

TEST_F(AnimationPageTest, StepButtonsMoveTheirSliderByOneAndStopAtTheEnds) {
  TForm2& w = form2();
  struct Case {
    vcl::Button* Button;
    vcl::TrackBar* Slider;
    int From, To;
    const char* Status;  // nullptr: nothing runs
    vcl::Label* ValueLabel;
    const char* Value;
  };
  // Each button appears twice: once from a middle position, where it moves its slider one step,
  // and once from the end that step points to, where nothing changes. A null status or value means
  // no handler ran, so the "before" markers stay.
  const Case cases[] = {
      {w.BitBtn1, w.TrackBar2, 0, 1, "Rotation in Y = 0.1", w.Label44, " Y = 0.1"},
      {w.BitBtn1, w.TrackBar2, 1800, 1800, nullptr, w.Label44, nullptr},
      {w.BitBtn3, w.TrackBar2, 0, -1, "Rotation in Y = -0.1", w.Label44, " Y = -0.1"},
      {w.BitBtn3, w.TrackBar2, -1800, -1800, nullptr, w.Label44, nullptr},
      {w.BitBtn2, w.TrackBar3, 5, 6, "Rotation in Z = 0.6", w.Label44, " Z = 0.6"},
      {w.BitBtn2, w.TrackBar3, 1800, 1800, nullptr, w.Label44, nullptr},
      {w.BitBtn4, w.TrackBar3, 5, 4, "Rotation in Z = 0.4", w.Label44, " Z = 0.4"},
      {w.BitBtn4, w.TrackBar3, -1800, -1800, nullptr, w.Label44, nullptr},
      {w.BitBtn5, w.TrackBar5, -27, -26, "Translation in Y = -2.6", w.Label45, " Y = -2.6"},
      {w.BitBtn5, w.TrackBar5, 150, 150, nullptr, w.Label45, nullptr},
      {w.BitBtn7, w.TrackBar5, -27, -28, "Translation in Y = -2.8", w.Label45, " Y = -2.8"},
      {w.BitBtn7, w.TrackBar5, -150, -150, nullptr, w.Label45, nullptr},
      {w.BitBtn6, w.TrackBar4, 0, -1, "Translation in X = -0.1", w.Label45, " X = -0.1"},
      {w.BitBtn6, w.TrackBar4, -150, -150, nullptr, w.Label45, nullptr},
      {w.BitBtn8, w.TrackBar4, 0, 1, "Translation in X = 0.1", w.Label45, " X = 0.1"},
      {w.BitBtn8, w.TrackBar4, 150, 150, nullptr, w.Label45, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Button->objectName().toStdString() + " from " + std::to_string(c.From));
    c.Slider->SetPosition(c.From);
    w.SetStatusText("before");
    // The label is preset as well, so the clamped cases can show that the label was not rewritten.
    c.ValueLabel->SetCaption("before");
    QTest::mouseClick(c.Button, Qt::LeftButton);
    EXPECT_EQ(c.Slider->Position(), c.To);
    EXPECT_EQ(w.StatusText(), c.Status ? c.Status : "before");
    EXPECT_EQ(c.ValueLabel->Caption(), c.Value ? c.Value : "before");
  }
  // The buttons have pictures and no captions.
  for (vcl::Button* b : {w.BitBtn1, w.BitBtn2, w.BitBtn3, w.BitBtn4, w.BitBtn5, w.BitBtn6, w.BitBtn7, w.BitBtn8}) {
    EXPECT_EQ(b->Caption(), "");
    EXPECT_FALSE(b->icon().isNull());
  }
}

TEST_F(AnimationPageTest, StepButtonsFormTwoCrossesBesideTheirSliders) {
  TForm2& w = form2();
  const auto centre = [](QWidget* b) { return b->geometry().center(); };
  // In each cross, up and down share an x. Left and right sit on a row between them, on either
  // side. The cross lies right of its slider, with its middle row within 1 pixel of the slider's
  // centre.
  for (auto [up, down, left, right, slider] :
       {std::tuple{w.BitBtn1, w.BitBtn3, w.BitBtn2, w.BitBtn4, w.TrackBar2},
        std::tuple{w.BitBtn5, w.BitBtn7, w.BitBtn6, w.BitBtn8, w.TrackBar5}}) {
    SCOPED_TRACE(up->objectName().toStdString());
    EXPECT_EQ(centre(up).x(), centre(down).x());
    EXPECT_LT(centre(up).y(), centre(left).y());
    EXPECT_EQ(centre(left).y(), centre(right).y());
    EXPECT_LT(centre(left).y(), centre(down).y());
    EXPECT_LT(centre(left).x(), centre(up).x());
    EXPECT_GT(centre(right).x(), centre(up).x());
    EXPECT_GT(left->x(), slider->x() + slider->width());
    EXPECT_LE(std::abs(centre(left).y() - centre(slider).y()), 1);
  }
  // The two crosses have different pictures: arrows and hands.
  EXPECT_NE(w.BitBtn1->icon().pixmap(20).toImage(), w.BitBtn5->icon().pixmap(20).toImage());
}

TEST_F(AnimationPageTest, PlayAndPauseOnlySetThePauseFlag) {
  TForm2& w = form2();
  ASSERT_NO_FATAL_FAILURE(WaitForFirstFrame());
  // The bar position is recorded to show that neither button moves it.
  const int bar = w.TrackBar24->Position();
  w.SetStatusText("before");
  QTest::mouseClick(w.BitBtn12, Qt::LeftButton);
  EXPECT_FALSE(state().Paused);
  // PlantTime is set between the clicks to show that Pause leaves the time as it is.
  state().PlantTime = 42;
  QTest::mouseClick(w.BitBtn13, Qt::LeftButton);
  EXPECT_TRUE(state().Paused);
  EXPECT_EQ(state().PlantTime, 42);
  EXPECT_EQ(w.TrackBar24->Position(), bar);
  EXPECT_EQ(w.StatusText(), "before");
}

TEST_F(AnimationPageTest, TheFirstFrameLowersTheTimeBarAndPausesAtItsEnd) {
  TForm2& w = form2();
  ASSERT_NO_FATAL_FAILURE(WaitForFirstFrame());
  // Before any fit the end time is 150, so the first frame sets the bar's maximum and position to
  // 150 and pauses there.
  EXPECT_EQ(w.TrackBar24->Max(), 150);
  EXPECT_EQ(w.TrackBar24->Position(), 150);
  EXPECT_TRUE(state().Paused);
  EXPECT_EQ(state().PlantTime, 150);
  EXPECT_EQ(w.Label52->Caption(), " = 150");
}

TEST_F(AnimationPageTest, AClickOnTheTimeBarsThumbPausesAtItsPosition) {
  TForm2& w = form2();
  ASSERT_NO_FATAL_FAILURE(WaitForFirstFrame());
  // The bar is moved to 80 and the animation played, so the thumb click has to pause it.
  w.TrackBar24->SetPosition(80);
  QTest::mouseClick(w.BitBtn12, Qt::LeftButton);  // "Play"
  ASSERT_FALSE(state().Paused);
  // A plant time of 97 differs from the bar's 80, so an end time of 80 shows that the time came
  // from the bar.
  state().PlantTime = 97;
  w.SetStatusText("before");
  w.Label52->SetCaption("before");
  ClickThumb(w.TrackBar24);
  EXPECT_EQ(w.TrackBar24->Position(), 80);
  EXPECT_TRUE(state().Paused);
  EXPECT_EQ(state().PlantTime, 80);
  // The click also lowers the end time to the bar's position.
  EXPECT_EQ(state().AnimationEndTime, 80);
  EXPECT_EQ(w.StatusText(), "Animation Time = 80");
  EXPECT_EQ(w.Label52->Caption(), " = 80");
}

TEST_F(AnimationPageTest, ALowerEndTimeMovesTheTimeBarAndPauses) {
  TForm2& w = form2();
  ASSERT_NO_FATAL_FAILURE(WaitForFirstFrame());
  // Fitted growth data: the end time is |1 - birth rate| x life cycle + 150.
  state().LifeCycleTime = 100;
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.TrackBar24->Max() == 550; }, 20000))  // birth rate 5
      << "the time bar's maximum stayed " << w.TrackBar24->Max();
  // When the maximum grows from 150 to 550, the bar's position stays at 150.
  EXPECT_EQ(w.TrackBar24->Position(), 150);  // a larger maximum leaves it
  w.TrackBar24->SetPosition(500);
  QTest::mouseClick(w.BitBtn12, Qt::LeftButton);  // "Play"
  ASSERT_FALSE(state().Paused);
  // With the end time at |1 - 2| x 100 + 150 = 250, below the bar's 500, the bar drops to 250 and
  // the animation pauses.
  w.TrackBar21->SetPosition(20);  // birth rate 2: end time 250
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.TrackBar24->Position() == 250; }, 20000))
      << "the lower end time left the time bar at " << w.TrackBar24->Position();
  EXPECT_TRUE(state().Paused);
  EXPECT_EQ(state().PlantTime, 250);
  EXPECT_EQ(w.Label52->Caption(), " = 250");
}

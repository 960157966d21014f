// The "Capture Image" group and the viewer's capture: the controls, "Capture
// Now" through the real windows, the grab of the frame presented before, the
// pop-up item and the folder that cannot be made.
#include <QImage>

#include <filesystem>
#include <fstream>
#include <string>

#include "simulator/model/BitmapReader.h"
#include "tests/simulator/ui/ViewerFixture.h"

// Each test starts the viewer before anything else.
class CaptureTest : public ViewerFixture {
 protected:
  void SetUp() override {
    ViewerFixture::SetUp();
    StartViewer();
  }

  // The folder name is queued before the click, because clicking Capture Now asks for it through
  // the dialog stub.
  void CaptureNow(int start, int end, const std::string& name) {
    form2().SpinEdit7->SetValue(start);
    form2().SpinEdit8->SetValue(end);
    dialogs->InputAnswers.push_back(name);
    form2().BitBtn10->click();
  }

  // One frame drawn over a background of that colour.
  void FrameIn(ColorTriple background) {
    // Sets the background, then paints one frame straight away, which also runs one capture step.
    state().ColorTable[BackGroundColor] = background;
    cube().WMPaint();
  }

  static Rgb TopLeftOf(const QImage& picture) {
    // Pixel (2, 2) is read to stay clear of the picture's edge.
    const QColor c = picture.pixelColor(2, 2);
    return {c.red(), c.green(), c.blue()};
  }
  static Rgb TopLeftOf(const RgbaImage& picture) {
    // RgbaImage stores rows of Width RGBA pixels, so pixel (2, 2) starts at byte (2 * Width + 2) *
    // 4.
    const std::uint8_t* p = &picture.Pixels[(2 * static_cast<std::size_t>(picture.Width) + 2) * 4];
    return {p[0], p[1], p[2]};
  }
};

TEST_F(CaptureTest, ControlsHaveTheirRangesDefaultsAndCaptions) {
  TForm2& w = form2();
  // Each spin edit's range, default value and accessible name, all expected inside CaptureGroup.
  const struct {
    vcl::SpinEdit* spin;
    int min, max, value;
    const char* accessible;
  } spins[] = {
      {w.SpinEdit7, 0, 500, 1, "Start Frame"},
      {w.SpinEdit8, 0, 1000, 1, "End Frame"},
      {w.SpinEdit11, 1, 100, 3, "Animation Delay(x10 mS)"},
      {w.SpinEdit13, 3, 8, 6, "Bits"},
      {w.SpinEdit12, 0, 100, 80, "Jpeg Compression (%)"},
  };
  for (const auto& s : spins) {
    EXPECT_EQ(s.spin->MinValue(), s.min) << s.accessible;
    EXPECT_EQ(s.spin->MaxValue(), s.max) << s.accessible;
    EXPECT_EQ(s.spin->Value(), s.value) << s.accessible;
    EXPECT_EQ(s.spin->accessibleName().toStdString(), s.accessible);
    EXPECT_EQ(s.spin->parentWidget(), w.CaptureGroup);
  }
  EXPECT_EQ(w.CaptureGroup->title(), "Capture Image");
  EXPECT_EQ(w.BitBtn10->Caption(), "Capture Now");
  EXPECT_EQ(w.BitBtn11->Caption(), "Stop Capture");
  EXPECT_EQ(w.RadioButton11->text(), "Jpeg Format");
  EXPECT_EQ(w.RadioButton12->text(), "Gif Format (256 Colors)");
  EXPECT_TRUE(w.RadioButton11->Checked());
  EXPECT_FALSE(w.RadioButton12->Checked());
  EXPECT_EQ(w.Gauge1->Min(), 0);
  EXPECT_EQ(w.Gauge1->Max(), 100);
  EXPECT_EQ(w.Gauge1->Position(), 0);
  EXPECT_EQ(w.Gauge1->palette().color(QPalette::Highlight), QColor(0, 0, 255));
  // Each caption must be found on at least one label in the group.
  for (const char* caption : {"Start Frame", "End Frame", "Animation Delay(x10 mS)", "for", "Bits",
                              "Jpeg Compression (%)", "(100% for Hight Quality)", "Capture Progress"}) {
    bool found = false;
    for (const vcl::Label* label : w.CaptureGroup->findChildren<vcl::Label*>()) found |= label->Caption() == caption;
    EXPECT_TRUE(found) << caption;
  }
}

TEST_F(CaptureTest, FormatRadioButtonsSetTheFormats) {
  form2().RadioButton12->click();
  EXPECT_TRUE(state().GifFormat);
  EXPECT_FALSE(state().JpegFormat);
  form2().RadioButton11->click();
  EXPECT_TRUE(state().JpegFormat);
  EXPECT_FALSE(state().GifFormat);
}

// Each frame is drawn before its capture step runs, so the grab holds the
// frame that was presented before it.
TEST_F(CaptureTest, GrabHoldsTheFramePresentedBefore) {
  // With a time step of 1, arming the capture sets the time to -1, so the frames reach times 0, 1
  // and 2, and only times 1 and 2 lie in the frame range 1 to 2.
  state().TimeStep = 1;
  CaptureNow(1, 2, "PlantCap1");
  EXPECT_FALSE(state().Busy);
  EXPECT_FALSE(state().Paused);
  EXPECT_EQ(state().PlantTime, -1);
  const ColorTriple red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0};
  const fs::path capture = folder / "PlantCap1";
  EXPECT_TRUE(fs::is_directory(capture));

  FrameIn(red);    // to time 0: nothing captured
  EXPECT_FALSE(fs::exists(capture / "Picture.bmp"));
  FrameIn(blue);   // to time 1: the red frame
  const std::optional<RgbaImage> first = ReadBitmapRGBA((capture / "Picture.bmp").string());
  ASSERT_TRUE(first.has_value());
  // The grab is 5 pixels narrower and 5 pixels shorter than the panel.
  EXPECT_EQ(first->Width, cube().Panel1->PixelWidth() - 5);
  EXPECT_EQ(first->Height, cube().Panel1->PixelHeight() - 5);
  EXPECT_EQ(TopLeftOf(*first), (Rgb{255, 0, 0}));
  // The form's preview image shows the same grabbed frame.
  EXPECT_EQ(TopLeftOf(form2().Image8->Picture()), (Rgb{255, 0, 0}));
  EXPECT_EQ(form2().Gauge1->Position(), 0);
  EXPECT_EQ(Read().At(2, Read().height - 3), (Rgb{0, 0, 255}));  // the panel holds blue

  FrameIn(green);  // to time 2: the blue frame, and the end
  EXPECT_EQ(TopLeftOf(*ReadBitmapRGBA((capture / "Picture.bmp").string())), (Rgb{0, 0, 255}));
  // Each captured frame gets its own JPEG named after its time, and the whole run gets one GIF.
  EXPECT_TRUE(fs::exists(capture / "Picture1.jpg"));
  EXPECT_TRUE(fs::exists(capture / "Picture2.jpg"));
  EXPECT_TRUE(fs::exists(capture / "Plant.gif"));
  EXPECT_EQ(dialogs->Messages(), std::vector<std::string>{"Capture Completed."});
  EXPECT_EQ(form2().Gauge1->Position(), 100);
  EXPECT_FALSE(state().Capturing);
  EXPECT_FALSE(state().Busy);
}

// Before a fit the animation ends at 150 and loops; End Frame goes to 1000.
TEST_F(CaptureTest, CaptureBeyondTheAnimationEndsWhenTheTimeLoops) {
  // With a time step of 0.25 and start frame 150, frames 150 and 150.25 are captured, and their
  // names keep the fraction.
  state().TimeStep = 0.25;
  CaptureNow(150, 1000, "PlantCap1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !state().Capturing; }, 20000)) << "the capture never ended";
  const fs::path capture = folder / "PlantCap1";
  EXPECT_TRUE(fs::exists(capture / "Picture150.jpg"));
  EXPECT_TRUE(fs::exists(capture / "Picture150.25.jpg"));
  EXPECT_TRUE(fs::exists(capture / "Plant.gif"));
  EXPECT_EQ(dialogs->Messages(), std::vector<std::string>{"Capture Completed."});
  EXPECT_EQ(form2().Gauge1->Position(), 100);

  // A start frame of 200 is past the end time of 150, so the capture ends with nothing saved and
  // leaves its folder empty.
  CaptureNow(200, 1000, "Later");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !state().Capturing; }, 20000))
      << "the second capture never ended";
  EXPECT_EQ(dialogs->Messages().back(),
            "Nothing was captured: the animation ends at 150, before the start frame 200.");
  EXPECT_EQ(form2().Gauge1->Position(), 0);
  EXPECT_TRUE(fs::is_empty(folder / "Later"));
}

TEST_F(CaptureTest, FolderThatCannotBeMadeIsReportedAndNothingIsArmed) {
  // A plain file called "taken" sits where the capture folder would go, so the folder cannot be
  // made.
  std::ofstream(folder / "taken") << "a file";
  const double time = state().PlantTime;
  CaptureNow(1, 5, "taken");
  const std::vector<std::string> messages = dialogs->Messages();
  ASSERT_EQ(messages.size(), 1u);
  // rfind at position 0 returns 0 only when the message starts with that prefix.
  EXPECT_EQ(messages[0].rfind("Cannot create folder ", 0), 0u) << messages[0];
  EXPECT_FALSE(state().Capturing);
  EXPECT_TRUE(state().Paused);  // the viewer is left as it was
  EXPECT_EQ(state().PlantTime, time);
  // With no capture armed, the pop-up item changes neither the capture state nor the time.
  cube().Capture1->trigger();  // no capture to re-arm
  EXPECT_FALSE(state().Capturing);
  EXPECT_EQ(state().PlantTime, time);
}

TEST_F(CaptureTest, PopUpItemRearmsOnlyACaptureThatHasObjects) {
  // Before any capture exists, the pop-up item does nothing, even at time 150.
  state().PlantTime = 150;
  cube().Capture1->trigger();
  EXPECT_FALSE(state().Capturing);
  EXPECT_EQ(state().PlantTime, 150);
  CaptureNow(10, 20, "PlantCap1");
  // Stop Capture disarms the capture but keeps it, so the pop-up item can arm it again: the time
  // goes to 9, one below the start frame 10, and the pause stays on.
  form2().BitBtn11->click();
  EXPECT_FALSE(state().Capturing);
  state().Paused = true;
  cube().Capture1->trigger();
  EXPECT_TRUE(state().Capturing);
  EXPECT_EQ(state().PlantTime, 9);
  EXPECT_TRUE(state().Paused);
}

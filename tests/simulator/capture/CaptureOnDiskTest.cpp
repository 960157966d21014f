// A capture writing real files: the capture folder, the files of each
// format as another reader sees them, and the grab cut from the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/files/Files.h"
#include "common/text/SystemError.h"
#include "simulator/capture/CaptureGrab.h"
#include "simulator/capture/CaptureSession.h"
#include "simulator/model/FrameLoop.h"
#include "simulator/model/SimulationStartUp.h"
#include "tests/simulator/capture/CaptureFakes.h"
#include "tests/simulator/capture/CapturePictures.h"
#include "tests/simulator/capture/GifReading.h"
#include "tests/support/ScriptedDialogService.h"

namespace {

namespace fs = std::filesystem;
using capture_test::DecodeGif;
using capture_test::DecodedGif;
using Names = std::vector<std::string>;

// A real DiskCaptureFiles writes into the test folder. Grabs come from FakeWindows, and answers
// come from ScriptedDialogService.
class CaptureOnDiskTest : public capture_test::CaptureFolderTest {
 protected:
  void SetUp() override {
    CaptureFolderTest::SetUp();
    ApplyStartUp(s, "/start");
  }

  // "Capture Now" into `name`, then frames until the capture is disarmed.
  void Capture(int start, int end, const std::string& name) {
    dialogs.InputAnswers.push_back(name);
    session.CaptureNow(start, end, folder_.string());
    // The loop stops after 200 frames, so a capture that never disarms fails the test instead of
    // hanging it.
    for (int n = 0; s.Capturing && n < 200; ++n) PaintFrame(s, port, settings);
  }

  Names FilesIn(const std::string& name) const {
    Names names;
    // Directory order is unspecified, so the names are sorted before they are compared.
    for (const auto& entry : fs::directory_iterator(folder_ / name)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string Read(const std::string& path) const { return files::ReadFileBytes((folder_ / path).string()); }

  // Members are constructed in declaration order, and the session binds to s, windows, disk,
  // dialogs and settings, so each of these must be declared above it.
  std::unique_ptr<SimulationState> state = MakeSimulationState();
  SimulationState& s = *state;
  FormatSettings settings{'.', ","};
  capture_test::FakeWindows windows;
  capture::DiskCaptureFiles disk;
  ScriptedDialogService dialogs;
  capture::CaptureSession session{s, windows, disk, dialogs, settings};
  capture_test::CaptureFramePort port{session};
};

TEST_F(CaptureOnDiskTest, DefaultsWriteTheBitmapTheJpegAndAOneFrameLoopingAnimation) {
  Capture(1, 1, "PlantCap1");
  EXPECT_EQ(FilesIn("PlantCap1"), (Names{"Picture.bmp", "Picture1.jpg", "Plant.gif"}));
  EXPECT_EQ(dialogs.Messages(), Names{"Capture Completed."});
  const std::string jpeg = Read("PlantCap1/Picture1.jpg");
  // JPEG files begin with the bytes FF D8 FF.
  EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");
  const DecodedGif gif = DecodeGif(Read("PlantCap1/Plant.gif"));
  ASSERT_EQ(gif.Problem, "");
  ASSERT_EQ(gif.Frames.size(), 1u);
  // A loop count of 0 in the looping extension means the animation repeats without end.
  EXPECT_TRUE(gif.Frames[0].HasLoopExtension);
  EXPECT_EQ(gif.Frames[0].LoopCount, 0);
  EXPECT_TRUE(gif.Frames[0].LoopBeforeControl);
  // The frame's delay is the fake's default Delay of 3.
  EXPECT_EQ(gif.Frames[0].Delay, 3);
  EXPECT_EQ(gif.Frames[0].Width, windows.GrabWidth);
  const std::string bmp = Read("PlantCap1/Picture.bmp");
  // BMP files begin with "BM".
  EXPECT_EQ(bmp.substr(0, 2), "BM");
}

TEST_F(CaptureOnDiskTest, GifFormatWritesFramesWhoseDelaysAreReadAsTheyAreAdded) {
  capture::RadioButton12Click(s, true);
  // A step of 0.5 from 1 to 2 gives frames at 1, 1.5 and 2, hence three GIF files.
  s.TimeStep = 0.5;
  dialogs.InputAnswers.push_back("gifs");
  session.CaptureNow(1, 2, folder_.string());
  for (int n = 0; n < 4; ++n) PaintFrame(s, port, settings);  // up to the frame at 1
  const DecodedGif first = DecodeGif(Read("gifs/Plant.gif"));
  ASSERT_EQ(first.Frames.size(), 1u);  // the one-frame file of the start frame
  EXPECT_FALSE(first.Frames[0].HasControl);
  // Frames added after this change must carry 7 while the first keeps its 3, which shows that each
  // delay is taken when its frame is added.
  windows.Delay = 7;
  for (int n = 0; s.Capturing && n < 10; ++n) PaintFrame(s, port, settings);
  EXPECT_EQ(FilesIn("gifs"), (Names{"Pict1.5.GIF", "Pict1.GIF", "Pict2.GIF", "Picture.bmp", "Plant.gif"}));
  const DecodedGif plant = DecodeGif(Read("gifs/Plant.gif"));
  ASSERT_EQ(plant.Problem, "");
  ASSERT_EQ(plant.Frames.size(), 3u);
  EXPECT_EQ(plant.Frames[0].Delay, 3);
  EXPECT_EQ(plant.Frames[1].Delay, 7);
  EXPECT_EQ(plant.Frames[2].Delay, 7);
  // Every frame holds its own grab: the third grab's grey is the last frame's.
  const int grey = capture_test::FakeWindows::Shade(3);
  // Shade(3) is 3 * 37 % 256 = 111. Up to 8 levels of difference are allowed between the grey
  // grabbed and the grey decoded.
  EXPECT_NEAR(plant.Frames[2].Picture.Pixels[0], grey, 8);
  EXPECT_NEAR(DecodeGif(Read("gifs/Pict2.GIF")).Frames.at(0).Picture.Pixels[0], grey, 8);
}

TEST_F(CaptureOnDiskTest, CaptureFolderIsMadeOneLevelDeepOrReported) {
  fs::create_directory(folder_ / "there");
  std::ofstream(folder_ / "taken") << "a file";
  struct Case {
    std::string name;
    bool made;
    std::string message;  // the text's start
  } const cases[] = {
      {"new", true, ""},
      {"there", true, ""},  // an existing folder is used as it is
      {"no/such", false, "Cannot create folder " + (folder_ / "no/such").string()},
      {"taken", false, "Cannot create folder " + (folder_ / "taken").string() + ": a file of that name"},
  };
  for (const Case& c : cases) {
    const std::string path = (folder_ / c.name).string();
    if (c.made) {
      EXPECT_NO_THROW(disk.MakeFolder(path)) << c.name;
      EXPECT_TRUE(fs::is_directory(path)) << c.name;
    } else {
      try {
        disk.MakeFolder(path);
        ADD_FAILURE() << c.name << " was made";
      } catch (const SystemError& e) {
        // Only the start of the message is compared, so text after it may vary.
        EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << c.name;
      }
      // The failed path must not be a directory afterwards; "taken" stays a plain file.
      EXPECT_FALSE(fs::is_directory(path)) << c.name;
    }
  }
}

TEST_F(CaptureOnDiskTest, MessageOfALongFolderQuotesItsBeginningOnly) {
  // The 300-character name lies under a missing folder, so the folder cannot be made. The message
  // quotes the first 100 characters followed by the path's full length.
  const std::string path = (folder_ / "missing" / std::string(300, 'x')).string();
  try {
    disk.MakeFolder(path);
    ADD_FAILURE() << "made";
  } catch (const SystemError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create folder " + path.substr(0, 100) + "... (" +
                                         std::to_string(path.size()) + " characters)");
  }
}

// The grab is 5 pixels smaller than the given size in each direction, and nothing is grabbed at 5
// or less. Places beyond the presented 40x30 frame are filled with zeros: the 50x40 case gives a
// 45x35 grab whose pixels with x >= 40 or y >= 30 are black.
TEST(GrabRegionTest, CutsTheTopLeftOfThePanelFiveSmallerEachWay) {
  // A presented panel whose pixels tell their own place.
  RgbImage presented(40, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      presented.At(x, y)[0] = static_cast<std::uint8_t>(x);
      presented.At(x, y)[1] = static_cast<std::uint8_t>(y);
      presented.At(x, y)[2] = 200;
    }
  struct Case {
    int width, height;
    bool grabbed;
    int grabWidth, grabHeight;
  } const cases[] = {
      {40, 30, true, 35, 25},
      {6, 6, true, 1, 1},
      {5, 30, false, 0, 0},
      {40, 5, false, 0, 0},
      {0, 0, false, 0, 0},
      {50, 40, true, 45, 35},  // grown since the frame was presented
  };
  RgbImage grab;
  for (const Case& c : cases) {
    EXPECT_EQ(capture::GrabRegion(presented, c.width, c.height, grab), c.grabbed) << c.width << "x" << c.height;
    ASSERT_EQ(grab.Width, c.grabWidth);
    ASSERT_EQ(grab.Height, c.grabHeight);
    // Three bytes per pixel: 35 * 25 * 3 = 2625 for the first case.
    ASSERT_EQ(grab.Pixels.size(), static_cast<std::size_t>(c.grabWidth * c.grabHeight * 3));
    for (int y = 0; y < grab.Height; ++y)
      for (int x = 0; x < grab.Width; ++x) {
        // Inside the presented frame, a pixel must hold its own x and y and the blue of 200.
        const bool inside = x < 40 && y < 30;
        const std::uint8_t* p = grab.At(x, y);
        ASSERT_EQ(p[0], inside ? x : 0) << x << "," << y;
        ASSERT_EQ(p[1], inside ? y : 0) << x << "," << y;
        ASSERT_EQ(p[2], inside ? 200 : 0) << x << "," << y;
      }
  }
}

}  // namespace

// The capture through the viewer's frame: "Capture Now", the capture step in
// its order, the files and their names, the gauge, the saves of the
// animation, "Stop Capture", the pop-up item, and how a capture ends.
#include "simulator/capture/CaptureSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/text/SystemError.h"
#include "simulator/model/FrameLoop.h"
#include "simulator/model/SimulationStartUp.h"
#include "simulator/model/ViewerCommands.h"
#include "tests/simulator/capture/CaptureFakes.h"
#include "tests/support/ScriptedDialogService.h"

namespace {

using capture_test::CaptureFramePort;
using capture_test::FakeWindows;
using capture_test::RecordingFiles;
using Written = RecordingFiles::Written;
using Names = std::vector<std::string>;

// Drives a real CaptureSession frame by frame through PaintFrame, as the viewer would. Fake
// windows, recording files and scripted dialogs stand around it.
class CaptureSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tests count frames and build file names from the start-up defaults. SetUp therefore stops if
    // the time step is not 0.25 or JPEG is not the chosen format.
    ApplyStartUp(s, "/start");
    ASSERT_EQ(s.TimeStep, 0.25);
    ASSERT_TRUE(s.JpegFormat);
  }

  // "Capture Now" with the name typed (nullopt: Cancel).
  void CaptureNow(int start, int end, std::optional<std::string> name = capture::kDefaultFolderName) {
    // The input dialog that CaptureNow opens consumes the queued answer. "/work" is the base
    // folder the chosen name is joined to.
    dialogs.InputAnswers.push_back(name);
    session.CaptureNow(start, end, "/work");
  }

  // Frames as the viewer's paint request draws them; stops early when an
  // error leaves the viewer busy.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) PaintFrame(s, port, fs);
  }
  // Frames until the capture is no longer armed (at most `limit`).
  int FramesUntilDisarmed(int limit = 2000) {
    int n = 0;
    // The limit makes a capture that never disarms fail the test instead of hanging it.
    while (s.Capturing && n < limit) {
      PaintFrame(s, port, fs);
      ++n;
    }
    return n;
  }

  // Members are initialised in declaration order. state, the fakes and fs must come before
  // session, which takes references to them, and port comes last because it wraps session.
  std::unique_ptr<SimulationState> state = MakeSimulationState();
  SimulationState& s = *state;
  FormatSettings fs{'.', ","};
  FakeWindows windows;
  RecordingFiles files;
  ScriptedDialogService dialogs;
  capture::CaptureSession session{s, windows, files, dialogs, fs};
  CaptureFramePort port{session};
};

TEST_F(CaptureSessionTest, CaptureNowAsksForTheFolderAndArmsFromTwoBeforeTheStart) {
  // Setting Busy and Paused beforehand shows that CaptureNow clears both.
  s.Busy = true;
  s.Paused = true;
  s.PlantTime = 150;
  CaptureNow(20, 30, "Run 1");
  ASSERT_EQ(dialogs.Log.size(), 1u);
  EXPECT_EQ(dialogs.Log[0].Kind, "input");
  EXPECT_EQ(dialogs.Log[0].Title, "Input Folder Name");
  EXPECT_EQ(dialogs.Log[0].Text, "Prompt");
  EXPECT_EQ(dialogs.InputInitials, Names{"PlantCap1"});
  EXPECT_EQ(files.Folders, Names{"/work/Run 1"});
  EXPECT_EQ(s.CaptureFolder, "/work/Run 1");
  EXPECT_EQ(s.CurrentDir, "/work");
  EXPECT_EQ(s.CaptureStartFrame, 20);
  EXPECT_EQ(s.CaptureEndFrame, 30);
  // Arming sets the plant time to two before the start frame: 20 - 2 = 18.
  EXPECT_EQ(s.PlantTime, 18);
  EXPECT_TRUE(s.Capturing);
  EXPECT_FALSE(s.Busy);
  EXPECT_FALSE(s.Paused);
  EXPECT_TRUE(session.HasObjects());
  // Arming already reports a gauge of 0, before any file is written.
  EXPECT_EQ(windows.Gauge, std::vector<int>{0});
  EXPECT_TRUE(files.Files.empty());
}

TEST_F(CaptureSessionTest, CancelCapturesIntoTheDefaultFolderAndNamesBecomeUtf8) {
  // Cancel still arms a capture, in the default folder.
  CaptureNow(1, 1, std::nullopt);
  EXPECT_EQ(s.CaptureFolder, "/work/PlantCap1");
  // A name typed in a single-byte encoding reaches the folder path as UTF-8.
  CaptureNow(1, 1, "Bl\xFC" "te");
  EXPECT_EQ(s.CaptureFolder, "/work/Bl\xC3\xBC" "te");
}

// The defaults: start 1, end 1, time step 0.25, JPEG.
TEST_F(CaptureSessionTest, DefaultsCaptureOneFrameAtTimeOne) {
  CaptureNow(1, 1);
  Frames(7);  // -1 up to 0.75
  // Time starts at -1, so nothing is grabbed before time 1.
  EXPECT_EQ(windows.Grabs, 0);
  EXPECT_TRUE(files.Files.empty());
  Frames(1);
  // One frame writes the grabbed bitmap and the JPEG named by its time, with quality 80.
  // Completion then writes the animation holding that one frame.
  EXPECT_EQ(files.Files, (std::vector<Written>{{"bmp", "Picture.bmp", FakeWindows::Shade(1)},
                                                {"jpg", "Picture1.jpg", 80},
                                                {"animation", "Plant.gif", 1}}));
  EXPECT_EQ(dialogs.Messages(), Names{"Capture Completed."});
  // The gauge reads 0 on arming, 100 for the frame at the end, and 100 again on completion.
  EXPECT_EQ(windows.Gauge, (std::vector<int>{0, 100, 100}));
  EXPECT_EQ(windows.Previews, 1);
  EXPECT_FALSE(s.Capturing);
  EXPECT_FALSE(s.Busy);
  EXPECT_FALSE(session.HasObjects());
  // Once disarmed, further frames write nothing and report nothing.
  Frames(20);  // nothing more
  EXPECT_EQ(files.Files.size(), 3u);
  EXPECT_EQ(dialogs.Messages().size(), 1u);
}

TEST_F(CaptureSessionTest, StartOneEndTenStepQuarterGives37FramesAndSavesEveryNinth) {
  CaptureNow(1, 10);
  // (10 - 1) / 0.25 + 1 = 37 captured frames follow the 7 frames that lead up to time 1.
  EXPECT_EQ(FramesUntilDisarmed(), 7 + 37);  // the 8th frame reaches 1
  const Names jpegs = files.Names("jpg");
  ASSERT_EQ(jpegs.size(), 37u);
  EXPECT_EQ(jpegs.front(), "Picture1.jpg");
  EXPECT_EQ(jpegs[1], "Picture1.25.jpg");
  EXPECT_EQ(jpegs[2], "Picture1.5.jpg");
  EXPECT_EQ(jpegs[36], "Picture10.jpg");
  EXPECT_EQ(files.Names("bmp").size(), 37u);
  // Each save of the animation with the frames it then held.
  std::vector<Written> saves;
  for (const Written& w : files.Files)
    if (w.Kind == "animation") saves.push_back(w);
  // The temporary animation is saved after the 10th frame and then every 9 frames, at 19, 28 and
  // 37. Completion saves Plant.gif with all 37.
  EXPECT_EQ(saves, (std::vector<Written>{{"animation", "PlantTmp.gif", 10},
                                         {"animation", "PlantTmp.gif", 19},
                                         {"animation", "PlantTmp.gif", 28},
                                         {"animation", "PlantTmp.gif", 37},
                                         {"animation", "Plant.gif", 37}}));
  EXPECT_EQ(dialogs.Messages(), Names{"Capture Completed."});
  EXPECT_EQ(windows.Gauge.back(), 100);
}

TEST_F(CaptureSessionTest, StartOneEndThreeStepHalfCapturesFiveFramesAndTheGaugeFollows) {
  s.TimeStep = 0.5;
  CaptureNow(1, 3);
  FramesUntilDisarmed();
  EXPECT_EQ(files.Names("jpg"),
            (Names{"Picture1.jpg", "Picture1.5.jpg", "Picture2.jpg", "Picture2.5.jpg", "Picture3.jpg"}));
  // Arming gives 0. Each frame then gives (time - 1) / (3 - 1) × 100: 0, 25, 50, 75 and 100.
  // Completion adds a final 100.
  EXPECT_EQ(windows.Gauge, (std::vector<int>{0, 0, 25, 50, 75, 100, 100}));
  EXPECT_EQ(files.Names().back(), "Plant.gif");
  EXPECT_EQ(files.Files.back().Detail, 5);
}

TEST_F(CaptureSessionTest, GaugeRoundsHalvesToEven) {
  struct Case {
    int start, end;
    double time;
    int gauge;
  } const cases[] = {
      {1, 5, 3, 50},       // the frame at 3 of 1 to 5
      {0, 8, 1, 12},       // 12.5 rounds to 12
      {0, 8, 3, 38},       // 37.5 rounds to 38
      {0, 1000, 1, 0},     // 0.1
      {10, 12, 12, 100},
  };
  // Each case arms afresh, sets the time directly and runs one Step. The first gauge value is then
  // the one for that time, (time - start) / (end - start) × 100.
  for (const Case& c : cases) {
    CaptureNow(c.start, c.end);
    // Drops the 0 reported on arming.
    windows.Gauge.clear();
    s.PlantTime = c.time;
    session.Step();
    ASSERT_FALSE(windows.Gauge.empty());
    EXPECT_EQ(windows.Gauge.front(), c.gauge) << c.start << " " << c.end << " " << c.time;
  }
}

TEST_F(CaptureSessionTest, GifFormatWritesOneFrameFilesAndAOneFramePlantGifAtTheStart) {
  // Choosing GIF clears JPEG; RadioButton11Click below switches back.
  capture::RadioButton12Click(s, true);
  EXPECT_TRUE(s.GifFormat);
  EXPECT_FALSE(s.JpegFormat);
  s.TimeStep = 0.5;
  CaptureNow(2, 3);
  FramesUntilDisarmed();
  const int g1 = FakeWindows::Shade(1), g2 = FakeWindows::Shade(2), g3 = FakeWindows::Shade(3);
  const int w = windows.GrabWidth;
  // In GIF format each frame writes Pict<time>.GIF, with its upper-case extension, in place of the
  // JPEG. The first frame also writes a one-frame Plant.gif. Completion rewrites Plant.gif with
  // all three frames.
  EXPECT_EQ(files.Files, (std::vector<Written>{{"bmp", "Picture.bmp", g1},
                                                {"gif", "Pict2.GIF", w},
                                                {"gif", "Plant.gif", w},
                                                {"bmp", "Picture.bmp", g2},
                                                {"gif", "Pict2.5.GIF", w},
                                                {"bmp", "Picture.bmp", g3},
                                                {"gif", "Pict3.GIF", w},
                                                {"animation", "Plant.gif", 3}}));
  capture::RadioButton11Click(s, true);
  EXPECT_TRUE(s.JpegFormat);
  EXPECT_FALSE(s.GifFormat);
}

TEST_F(CaptureSessionTest, TimeInFileNamesUsesTheLocaleSeparator) {
  // The decimal separator in file names comes from FormatSettings, so time 1.25 is written as
  // 1,25.
  fs.DecimalSeparator = ',';
  CaptureNow(1, 2);
  FramesUntilDisarmed();
  EXPECT_EQ(files.Names("jpg")[1], "Picture1,25.jpg");
}

TEST_F(CaptureSessionTest, DelayAndQualityAreReadAtEveryFrame) {
  CaptureNow(1, 2);
  Frames(8);
  // Quality changes after the frame at 1, so only the second JPEG uses 5.
  windows.Quality = 5;
  Frames(1);
  EXPECT_EQ(files.Names("jpg"), (Names{"Picture1.jpg", "Picture1.25.jpg"}));
  // Files alternate bitmap and JPEG, so entries 1 and 3 are the two JPEGs.
  EXPECT_EQ(files.Files[1].Detail, 80);
  EXPECT_EQ(files.Files[3].Detail, 5);
}

TEST_F(CaptureSessionTest, TimeSteppingPastTheEndCompletesWithTheFramesSoFar) {
  s.TimeStep = 0.4;
  CaptureNow(1, 2);
  FramesUntilDisarmed();
  // -1, -0.6, ... 1, 1.4, 1.8 are drawn; 2.2 completes without a picture.
  EXPECT_EQ(files.Names("jpg"), (Names{"Picture1.jpg", "Picture1.4.jpg", "Picture1.8.jpg"}));
  EXPECT_EQ(files.Files.back(), (Written{"animation", "Plant.gif", 3}));
  // Only the three frames inside the window are grabbed; the step past the end grabs nothing.
  EXPECT_EQ(windows.Grabs, 3);
  EXPECT_EQ(dialogs.Messages(), Names{"Capture Completed."});
  EXPECT_EQ(windows.Gauge.back(), 100);
  EXPECT_FALSE(session.HasObjects());
  EXPECT_FALSE(s.Capturing);
}

TEST_F(CaptureSessionTest, PassingTheEndWithoutAFrameOnlyDisarms) {
  struct Case {
    const char* name;
    int start, end;
    double step;
  } const cases[] = {
      {"start above the end", 5, 3, 0.25},
      {"window between two frames", 1, 1, 0.3},  // 0.8 then 1.1
  };
  // Neither case draws a frame inside the window. 5 to 3 is an empty window, and step 0.3 jumps
  // over the single frame 1.
  for (const Case& c : cases) {
    s.TimeStep = c.step;
    files.Files.clear();
    dialogs.Log.clear();
    CaptureNow(c.start, c.end);
    // Disarming must come soon after the end is passed, well within 100 frames.
    EXPECT_LT(FramesUntilDisarmed(), 100) << c.name;
    EXPECT_FALSE(s.Capturing) << c.name;
    EXPECT_TRUE(files.Files.empty()) << c.name;
    EXPECT_TRUE(dialogs.Messages().empty()) << c.name;
    EXPECT_TRUE(session.HasObjects()) << c.name;  // nothing to complete, nothing released
  }
}

// The animation ends at 150 before a fit, at 180 after one of 30 days (with
// a node birth rate of 0).
TEST_F(CaptureSessionTest, EndFrameBeyondTheAnimationCompletesWhenTheTimeLoops) {
  struct Case {
    std::int32_t lifeCycle;
    int start, end;
    int frames;
    const char* last;
  } const cases[] = {
      {0, 140, 1000, 42, "Picture150.25.jpg"},  // 140 to 150.25
      {30, 175, 181, 22, "Picture180.25.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    // A node birth rate of 0 keeps the animation length fixed: 150, or 180 after the 30-day fit.
    s.NodeBirthRate = 0;
    s.LifeCycleTime = c.lifeCycle;
    files.Files.clear();
    dialogs.Log.clear();
    // 140 to 150.25 in quarter steps is 10.25 / 0.25 + 1 = 42 frames; 175 to 180.25 is 22.
    CaptureNow(c.start, c.end);
    FramesUntilDisarmed();
    EXPECT_FALSE(s.Capturing);
    // Passing the animation's end loops the time back to 1, and that loop completes the capture.
    EXPECT_EQ(s.PlantTime, 1.0);
    EXPECT_EQ(files.Names("jpg").size(), static_cast<std::size_t>(c.frames));
    EXPECT_EQ(files.Names("jpg").back(), c.last);
    EXPECT_EQ(files.Files.back(), (Written{"animation", "Plant.gif", c.frames}));
    EXPECT_EQ(dialogs.Messages(), Names{"Capture Completed."});
    EXPECT_EQ(windows.Gauge.back(), 100);
    EXPECT_FALSE(session.HasObjects());
    const std::size_t written = files.Files.size();
    Frames(700);  // a whole cycle more captures nothing
    EXPECT_EQ(files.Files.size(), written);
    EXPECT_EQ(dialogs.Messages().size(), 1u);
  }
}

TEST_F(CaptureSessionTest, StartFrameBeyondTheAnimationEndsWithNothingCaptured) {
  struct Case {
    std::int32_t lifeCycle;
    int start, end;
    const char* message;
  } const cases[] = {
      {0, 200, 1000, "Nothing was captured: the animation ends at 150, before the start frame 200."},
      {30, 182, 190, "Nothing was captured: the animation ends at 180, before the start frame 182."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    s.NodeBirthRate = 0;
    s.LifeCycleTime = c.lifeCycle;
    dialogs.Log.clear();
    CaptureNow(c.start, c.end);
    // Drops the arming gauge, so the check below shows that no frame reported one.
    windows.Gauge.clear();
    EXPECT_EQ(FramesUntilDisarmed(), 1);  // start - 2 lies beyond the end already
    EXPECT_EQ(dialogs.Messages(), Names{c.message});
    EXPECT_FALSE(s.Capturing);
    EXPECT_FALSE(session.HasObjects());
    // The objects are released, so the pop-up item cannot re-arm.
    EXPECT_FALSE(session.Rearm());
    EXPECT_TRUE(windows.Gauge.empty());
    EXPECT_TRUE(files.Files.empty());
    EXPECT_EQ(s.PlantTime, 1.0);
  }
}

// Frames from the start on were grabbed but none could be, so the capture
// ends at the loop without blaming the start frame.
TEST_F(CaptureSessionTest, NothingGrabbedBeforeTheLoopEndsWithoutAMessage) {
  // A grab width of zero makes every grab fail, so frames are grabbed but none is captured.
  windows.GrabWidth = 0;
  CaptureNow(140, 1000);
  FramesUntilDisarmed();
  EXPECT_GT(windows.Grabs, 0);
  EXPECT_FALSE(s.Capturing);
  EXPECT_FALSE(session.HasObjects());
  // No message appears, because the start frame was reached and is not to blame.
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_TRUE(files.Files.empty());
  EXPECT_EQ(s.PlantTime, 1.0);
}

// A capture that reaches its end frame inside the animation ends there; the
// loop that follows finds nothing armed. A paused time, or one set back by
// the time bar, never loops.
TEST_F(CaptureSessionTest, EndFrameInsideTheAnimationEndsAtItAsBefore) {
  CaptureNow(146, 150);
  // Arming at 144, 8 frames reach 146 and 4 more reach 147.
  Frames(8 + 4);  // 146 to 147
  // The time bar sets the time to 100 and leaves it paused, as the reset of Paused below shows.
  // The 20 frames therefore neither advance the time nor loop.
  TimeBarChange(s, 100);
  Frames(20);
  EXPECT_TRUE(s.Capturing);
  EXPECT_TRUE(dialogs.Messages().empty());
  s.Paused = false;
  s.PlantTime = 147;
  // (150 - 147) / 0.25 = 12 frames; the capture ends at 150 itself.
  EXPECT_EQ(FramesUntilDisarmed(), 12);  // 147.25 to 150
  // The second of these frames passes 150 and loops to 1.25, with nothing left armed.
  Frames(2);  // 150.25 loops
  EXPECT_EQ(s.PlantTime, 1.25);
  // 5 frames from 146 to 147 plus the 12 up to 150.
  EXPECT_EQ(files.Files.back(), (Written{"animation", "Plant.gif", 17}));
  EXPECT_EQ(dialogs.Messages(), Names{"Capture Completed."});
}

TEST_F(CaptureSessionTest, StopCaptureKeepsTheObjectsAndThePopUpItemRearms) {
  CaptureNow(1, 3);
  Frames(8 + 3);  // frames at 1, 1.25, 1.5, 1.75
  // StopCapture disarms but keeps the animation, so later frames add nothing and Rearm can go on
  // from there.
  session.StopCapture();
  EXPECT_FALSE(s.Capturing);
  Frames(3);
  EXPECT_EQ(session.CapturedFrames(), 4);
  s.Busy = true;
  s.Paused = true;
  // Rearm sets the time to 0 and arms again. Unlike CaptureNow, it leaves Busy and Paused alone.
  EXPECT_TRUE(session.Rearm());
  EXPECT_EQ(s.PlantTime, 0);
  EXPECT_TRUE(s.Capturing);
  EXPECT_TRUE(s.Busy);  // as they were
  EXPECT_TRUE(s.Paused);
  s.Busy = s.Paused = false;
  FramesUntilDisarmed();
  // The same animation goes on from the start frame, its save counter too.
  EXPECT_EQ(files.Files.back(), (Written{"animation", "Plant.gif", 4 + 9}));
  // The 13 frames cross the temporary save at the 10th frame only once, since the counter went on
  // from 4.
  EXPECT_EQ(files.Names("animation"), (Names{"PlantTmp.gif", "Plant.gif"}));
}

TEST_F(CaptureSessionTest, PopUpItemDoesNothingWithoutObjects) {
  s.CaptureStartFrame = 20;
  s.PlantTime = 150;
  // Rearm needs the objects of a stopped capture; having none, or a completed capture, is not
  // enough.
  EXPECT_FALSE(session.Rearm());  // before the first "Capture Now"
  EXPECT_EQ(s.PlantTime, 150);
  EXPECT_FALSE(s.Capturing);
  CaptureNow(1, 1);
  FramesUntilDisarmed();
  s.PlantTime = 150;
  EXPECT_FALSE(session.Rearm());  // after a completed capture
  EXPECT_EQ(s.PlantTime, 150);
  EXPECT_FALSE(s.Capturing);
}

TEST_F(CaptureSessionTest, SecondCaptureNowStartsAFreshCaptureInItsOwnFolder) {
  CaptureNow(1, 5, "first");
  Frames(8 + 2);
  EXPECT_EQ(session.CapturedFrames(), 3);
  // A second CaptureNow asks for a name again and drops the running capture's frames.
  CaptureNow(2, 3, "second");
  EXPECT_EQ(dialogs.InputInitials.size(), 2u);
  EXPECT_EQ(session.CapturedFrames(), 0);
  // Start 2 arms at 2 - 2 = 0.
  EXPECT_EQ(s.PlantTime, 0);
  EXPECT_EQ(windows.Gauge.back(), 0);
  files.Files.clear();
  FramesUntilDisarmed();
  // Only the second capture's frames count: 2 to 3 in quarter steps gives 5.
  EXPECT_EQ(files.Files.back(), (Written{"animation", "Plant.gif", 5}));
  EXPECT_EQ(s.CaptureFolder, "/work/second");
}

TEST_F(CaptureSessionTest, FolderThatCannotBeMadeArmsNothingAndEndsARunningCapture) {
  CaptureNow(1, 5, "first");
  Frames(8 + 2);
  ASSERT_TRUE(s.Capturing);
  // The fake fails when asked to make this folder.
  files.FailFolder = "/work/no/such";
  s.Busy = s.Paused = true;
  const double time = s.PlantTime;
  // CaptureNow throws after it has ended the running capture and released its objects. The time,
  // Busy, Paused and the old folder stay as they were.
  EXPECT_THROW(CaptureNow(3, 4, "no/such"), SystemError);
  EXPECT_FALSE(s.Capturing);
  EXPECT_FALSE(session.HasObjects());
  EXPECT_EQ(s.PlantTime, time);
  EXPECT_TRUE(s.Busy);
  EXPECT_TRUE(s.Paused);
  EXPECT_EQ(s.CaptureFolder, "/work/first");
  EXPECT_FALSE(session.Rearm());
  const std::size_t written = files.Files.size();
  s.Busy = s.Paused = false;
  // Nothing is armed, so these frames write nothing.
  Frames(20);
  EXPECT_EQ(files.Files.size(), written);
}

TEST_F(CaptureSessionTest, ErrorInASubStepEndsTheFrameAndLeavesTheCaptureArmed) {
  CaptureNow(1, 2);
  Frames(8);
  // The second frame fails at its JPEG, after its bitmap was written.
  files.FailAt = "Picture1.25.jpg";
  EXPECT_THROW(PaintFrame(s, port, fs), SystemError);
  // Busy stays set after the error, so the test clears it by hand before drawing the next frame.
  EXPECT_TRUE(s.Busy);
  EXPECT_TRUE(s.Capturing);
  EXPECT_EQ(session.CapturedFrames(), 1);  // the frame was not added
  EXPECT_EQ(files.Names().back(), "Picture.bmp");

  // An error in the final save leaves the objects; the first frame beyond
  // the end then completes the capture.
  files.FailAt = "Plant.gif";
  s.Busy = false;
  // The next frame draws time 2, the end frame, and its final save of Plant.gif fails.
  s.PlantTime = 1.75;
  EXPECT_THROW(PaintFrame(s, port, fs), SystemError);
  EXPECT_TRUE(s.Capturing);
  EXPECT_TRUE(session.HasObjects());
  EXPECT_TRUE(dialogs.Messages().empty());
  files.FailAt.clear();
  s.Busy = false;
  Frames(1);
  // The frames at 1 and 2; the one at 1.25 failed and was never added.
  EXPECT_EQ(files.Files.back(), (Written{"animation", "Plant.gif", 2}));
  EXPECT_EQ(dialogs.Messages(), Names{"Capture Completed."});
  EXPECT_FALSE(s.Capturing);
}

TEST_F(CaptureSessionTest, PanelTooSmallToGrabLeavesTheFrameUncaptured) {
  CaptureNow(1, 2);
  Frames(8);
  windows.GrabWidth = 0;
  // The failed grab adds no frame, no gauge value and no preview.
  Frames(1);
  EXPECT_EQ(files.Names("jpg"), Names{"Picture1.jpg"});
  EXPECT_EQ(session.CapturedFrames(), 1);
  EXPECT_EQ(windows.Gauge, (std::vector<int>{0, 0}));
  EXPECT_EQ(windows.Previews, 1);
  windows.GrabWidth = 12;
  FramesUntilDisarmed();
  // The frames at 1, 1.5, 1.75 and 2; the one at 1.25 was lost.
  EXPECT_EQ(files.Files.back(), (Written{"animation", "Plant.gif", 4}));
}

}  // namespace

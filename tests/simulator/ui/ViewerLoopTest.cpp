// The viewer's frame loop through the real windows: the first frame's pause,
// the caption, Busy and Paused through every command, errors inside a frame,
// the delay, and the zoom and time bars.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <cmath>
#include <functional>
#include <string>

#include "common/text/SystemError.h"
#include "common/vcl/Label.h"
#include "tests/simulator/ui/ViewerFixture.h"

class ViewerLoopTest : public ViewerFixture {
 protected:
  // Every test begins with the viewer paused at plant time 150 by its first frame.
  void SetUp() override {
    ViewerFixture::SetUp();
    StartViewer();
  }
};

TEST_F(ViewerLoopTest, FirstFrameLowersTheTimeBarAndPausesAt150) {
  vcl::TrackBar* bar = TimeBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Max(), 150);
  EXPECT_EQ(bar->Position(), 150);
  EXPECT_EQ(state().AnimationEndTime, 150);
  EXPECT_EQ(form2().findChild<vcl::Label*>("Label52")->Caption(), " = 150");
  EXPECT_EQ(form2().StatusText(), "Animation Time = 150");
  // The frames go on, at 150 from then on.
  ASSERT_TRUE(QTest::qWaitFor([&] { return cube().windowTitle() == "Plant Visualization at 150"; }, 10000))
      << "the caption never showed plant time 150: " << cube().windowTitle().toStdString();
  // The wait lets more frames run; paused, they leave the time at 150.
  QTest::qWait(100);
  EXPECT_EQ(state().PlantTime, 150);
  EXPECT_TRUE(dialogs->Log.empty());
}

TEST_F(ViewerLoopTest, RunningTimeAdvancesEveryFrameAndLoopsAfterTheEnd) {
  // From 149.9 in 0.01 steps about ten frames reach the end at 150; the time then restarts low,
  // and climbing past 1.2 shows the small steps still add up.
  state().TimeStep = 0.01;
  state().PlantTime = 149.9;
  cube().Start1->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return state().PlantTime < 10; }, 20000))
      << "the time never looped back to 1; it stands at " << state().PlantTime;
  EXPECT_FALSE(state().Paused);
  EXPECT_TRUE(QTest::qWaitFor([&] { return state().PlantTime > 1.2; }, 20000))
      << "0.01 steps stalled at " << state().PlantTime;
}

TEST_F(ViewerLoopTest, GeneratePlantStopsTheFramesUntilAnimationShow) {
  // The frames start with a compiled L-system, and Generate Plant then sets Busy.
  form1().Button3->click();
  state().TimeStep = 0.25;
  cube().Start1->trigger();
  form1().Button4->click();
  ASSERT_TRUE(state().Busy);
  // With Busy set, 200 ms of waiting must leave the time where it stopped.
  const double stopped = state().PlantTime;
  QTest::qWait(200);
  EXPECT_EQ(state().PlantTime, stopped);
  // Animation Show clears Busy, so the frames move the time again.
  form1().Button6->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return state().PlantTime != stopped; }, 10000))
      << "Animation Show did not start the frames again";
}

TEST_F(ViewerLoopTest, BusyAndPausedThroughEveryCommand) {
  // Each case names a command and the Busy and Paused it leaves behind; 0 and 1 demand false and
  // true.
  struct Case {
    std::string name;
    std::function<void()> act;
    int busy, paused;  // -1: as before
  };
  const Case cases[] = {
      {"Start", [&] { cube().Start1->trigger(); }, 0, 0},
      {"Stop", [&] { cube().Stop1->trigger(); }, -1, 1},
      {"Reset", [&] { cube().Reset1->trigger(); }, -1, -1},
      {"Show X-Y-Z Axis", [&] { cube().ShowXYZAxis1->trigger(); }, -1, -1},
      {"Capture", [&] { cube().Capture1->trigger(); }, -1, -1},
      {"Exit", [&] { cube().Exit1->trigger(); }, 1, -1},
      {"Animation Show", [&] { form1().Button6->click(); }, 0, -1},
      {"Generate Plant", [&] { form1().Button4->click(); }, 1, -1},
      {"viewer shown again", [&] {
         // Hiding and showing the viewer runs its show handler, which clears both flags.
         cube().hide();
         cube().show();
       }, 0, 0},
      {"time bar", [&] { QTest::keyClick(TimeBar(), Qt::Key_Left); }, -1, 1},
  };
  form1().Button3->click();  // a compiled L-system for "Generate Plant"
  // Every command runs from all four starting pairs of Busy and Paused; for example Stop from Busy
  // true and Paused false must leave Busy true and Paused true.
  for (const Case& c : cases) {
    for (const bool busy : {false, true}) {
      for (const bool paused : {false, true}) {
        state().Busy = busy;
        state().Paused = paused;
        c.act();
        // The failure note names the case and the starting pair, as in "Stop 10".
        EXPECT_EQ(state().Busy, c.busy < 0 ? busy : c.busy == 1) << c.name << " " << busy << paused;
        EXPECT_EQ(state().Paused, c.paused < 0 ? paused : c.paused == 1) << c.name << " " << busy << paused;
      }
    }
  }
}

TEST_F(ViewerLoopTest, PopUpCommandsSetTheView) {
  state().RotationX = 30;
  state().TranslationZ = -5;
  state().RotY = 12;
  // Reset puts the X rotation and both translations back to the start-up values, -3 and -14.
  cube().Reset1->trigger();
  EXPECT_EQ(state().RotationX, 0);
  EXPECT_EQ(state().TranslationY, -3);
  EXPECT_EQ(state().TranslationZ, -14);
  EXPECT_EQ(state().RotY, 12);  // the mouse rotation stays

  // Toggling the axes leaves the menu caption as it was.
  cube().ShowXYZAxis1->trigger();
  EXPECT_TRUE(state().ShowAxes);
  EXPECT_EQ(cube().ShowXYZAxis1->Caption(), "Show X-Y-Z Axis");

  // "Capture" re-arms the capture of the last "Capture Now", here stopped.
  form2().SpinEdit7->SetValue(20);
  // BitBtn10 runs with 20 and 30 in the two spin edits and takes the queued input answer; BitBtn11
  // then leaves capturing off, as the assert checks.
  form2().SpinEdit8->SetValue(30);
  dialogs->InputAnswers.push_back("PlantCap1");
  form2().BitBtn10->click();
  form2().BitBtn11->click();
  ASSERT_FALSE(state().Capturing);
  cube().Capture1->trigger();
  // Re-arming sets the plant time to 19, one below the 20 in SpinEdit7.
  EXPECT_EQ(state().PlantTime, 19);
  EXPECT_TRUE(state().Capturing);

  // Exit calls the fixture's terminate callback once, sets the time to 0 and leaves the viewer
  // busy.
  cube().Exit1->trigger();
  EXPECT_EQ(terminated, 1);
  EXPECT_EQ(state().PlantTime, 0);
  QTest::qWait(100);
  EXPECT_EQ(state().PlantTime, 0);  // a busy viewer draws nothing more
}

TEST_F(ViewerLoopTest, ErrorInsideAFrameIsShownAndStopsTheFramesUntilStart) {
  int captures = 0;
  // Each capture is counted and then throws, so the error comes from inside the frame.
  cube().CaptureStep = [&] {
    ++captures;
    throw SystemError("Cannot create file \"Picture.bmp\"");
  };
  state().Paused = false;
  state().TimeStep = 0.25;
  state().PlantTime = 10;
  // One frame drawn directly: the error is shown once as a message and sets Busy.
  cube().WMPaint();
  EXPECT_EQ(captures, 1);
  EXPECT_EQ(dialogs->Messages(), (std::vector<std::string>{"Cannot create file \"Picture.bmp\""}));
  EXPECT_TRUE(state().Busy);
  EXPECT_EQ(state().PlantTime, 10.25);  // advanced before the capture step
  // Busy, the viewer draws no frame in 150 ms, so the capture count stays at 1.
  QTest::qWait(150);
  EXPECT_EQ(captures, 1);
  // The new capture step no longer throws; Start clears Busy and the frames capture again with no
  // further message.
  cube().CaptureStep = [&] { ++captures; };
  cube().Start1->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return captures > 1; }, 10000)) << "the frames after the error captured nothing";
  EXPECT_EQ(dialogs->Messages().size(), 1u);
}

TEST_F(ViewerLoopTest, DelayIs18MillisecondsTimesTheVelocity) {
  // A velocity of 10 gives 10 times 18 = 180 ms, so one frame takes at least that long; the
  // velocity goes back to 0 so no later frame waits.
  state().AnimationVelocity = 10;
  QElapsedTimer clock;
  clock.start();
  cube().WMPaint();
  EXPECT_GE(clock.elapsed(), 180);
  state().AnimationVelocity = 0;
}

TEST_F(ViewerLoopTest, OneContextOfTheCompatibilityProfileCurrentOnRequest) {
  // The viewer's timer ticks once a second.
  EXPECT_TRUE(cube().Timer->Enabled());
  EXPECT_EQ(cube().Timer->Interval(), 1000);
  ASSERT_TRUE(cube().MakeCurrent());
  // MakeCurrent makes the panel's own context current, with the compatibility profile and at least
  // 24 depth bits.
  QOpenGLContext* context = QOpenGLContext::currentContext();
  EXPECT_EQ(context, cube().Panel1->context());
  const QSurfaceFormat format = context->format();
  EXPECT_EQ(format.profile(), QSurfaceFormat::CompatibilityProfile);
  EXPECT_GE(format.depthBufferSize(), 24);
  // Start-up left a ground texture, the font's display lists counted from FontBase by character
  // code, and lights 0 and 5 in this context, with no GL error pending.
  EXPECT_NE(state().GroundTexture, 0u);
  EXPECT_EQ(glIsTexture(state().GroundTexture), GL_TRUE);
  EXPECT_NE(cube().Font.FontBase, 0u);
  EXPECT_EQ(glIsList(cube().Font.FontBase + 'A'), GL_TRUE);
  EXPECT_EQ(glIsEnabled(GL_LIGHT0), GL_TRUE);
  EXPECT_EQ(glIsEnabled(GL_LIGHT5), GL_TRUE);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ViewerLoopTest, ZoomBarReprojectsTheView) {
  vcl::TrackBar* zoom = ZoomBar();
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(state().Zoom, 51);
  // Moving the bar to 90 sets Zoom, the status text and Label46 at once.
  zoom->SetPosition(90);
  EXPECT_EQ(state().Zoom, 90);
  EXPECT_EQ(form2().StatusText(), "Zoom = 90");
  EXPECT_EQ(form2().findChild<vcl::Label*>("Label46")->Caption(), " = 90");
  ASSERT_TRUE(cube().MakeCurrent());
  GLdouble projection[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  EXPECT_NEAR(projection[5], 1.0, 1e-6);  // cot(90 / 2)
  // The viewport spans the panel's pixels, and projection[0] is projection[5] times height over
  // width, so a 400 by 300 panel would give 0.75.
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], cube().Panel1->PixelWidth());
  EXPECT_EQ(viewport[3], cube().Panel1->PixelHeight());
  EXPECT_NEAR(projection[0], projection[5] * viewport[3] / viewport[2], 1e-6);
}

// A minimised window gets no paint requests: no frames, and the plant time
// stands still until the viewer is restored.
TEST_F(ViewerLoopTest, AMinimisedViewerDrawsNoFrames) {
  state().TimeStep = 0.25;
  cube().Start1->trigger();
  // (QTest's QTRY macros would not fail a GoogleTest test: wait, then check.)
  ASSERT_TRUE(QTest::qWaitFor([&] { return state().PlantTime != 150; }, 10000));
  cube().setWindowState(Qt::WindowMinimized);  // no window manager here to do it
  ASSERT_TRUE(cube().isMinimized());
  // The time as it stood when minimising; it must not change while the window stays minimised.
  const double minimised = state().PlantTime;
  QTest::qWait(1100);  // many frames and the one-second timer
  EXPECT_EQ(state().PlantTime, minimised);
  // Restoring the window brings paint requests and frames back.
  cube().setWindowState(Qt::WindowNoState);
  EXPECT_TRUE(QTest::qWaitFor([&] { return state().PlantTime != minimised; }, 10000));
  EXPECT_TRUE(dialogs->Log.empty());
}

// A screen reader or an automation tool moves the bars through the
// accessibility interface: that is a user's move, with the handler's effects.
TEST_F(ViewerLoopTest, BarsSetThroughTheAccessibilityInterfaceRunTheirHandlers) {
  // Each bar is reached through its value interface in the accessibility layer.
  auto valueOf = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->valueInterface(); };
  cube().Start1->trigger();
  // Setting 100 moves the bar and runs its handler, so the projection uses a field of view of 100,
  // whose half gives the cotangent of 50 degrees.
  valueOf(ZoomBar())->setCurrentValue(100);
  EXPECT_EQ(ZoomBar()->Position(), 100);
  EXPECT_EQ(state().Zoom, 100);
  EXPECT_EQ(form2().StatusText(), "Zoom = 100");
  EXPECT_EQ(form2().findChild<vcl::Label*>("Label46")->Caption(), " = 100");
  ASSERT_TRUE(cube().MakeCurrent());
  GLdouble projection[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  EXPECT_NEAR(projection[5], 1 / std::tan(50 * M_PI / 180), 1e-6);

  // Setting the time bar to 120 sets the plant time and pauses the viewer.
  valueOf(TimeBar())->setCurrentValue(120);
  EXPECT_EQ(state().PlantTime, 120);
  EXPECT_TRUE(state().Paused);
  EXPECT_EQ(form2().StatusText(), "Animation Time = 120");
}

TEST_F(ViewerLoopTest, TimeBarStepSetsThePlantTimeAndPauses) {
  cube().Start1->trigger();
  // One Left key steps the bar from 150 to 149, and its handler sets the plant time, the end time
  // and Paused to match.
  QTest::keyClick(TimeBar(), Qt::Key_Left);
  EXPECT_EQ(TimeBar()->Position(), 149);
  EXPECT_EQ(state().PlantTime, 149);
  EXPECT_EQ(state().AnimationEndTime, 149);
  EXPECT_TRUE(state().Paused);
  EXPECT_EQ(form2().StatusText(), "Animation Time = 149");
  EXPECT_EQ(form2().findChild<vcl::Label*>("Label52")->Caption(), " = 149");
  // The next frame puts the end time back; a larger maximum leaves the bar.
  ASSERT_TRUE(QTest::qWaitFor([&] { return state().AnimationEndTime == 150; }, 10000))
      << "the next frame did not put the end time back to 150: " << state().AnimationEndTime;
  // Paused, the time stays at 149 and the bar keeps its place.
  EXPECT_EQ(TimeBar()->Position(), 149);
  EXPECT_EQ(state().PlantTime, 149);
}

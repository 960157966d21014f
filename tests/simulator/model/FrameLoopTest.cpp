/*
 * Drives PaintFrame and the viewer's mouse handlers against a RecordingFramePort, checking the
 * order of the drawing steps in a frame, which time each step sees, the pause at the end time
 * after start-up, the loop back to 1, the busy flag and the drag rotation. Each test starts from
 * MakeSimulationState followed by ApplyStartUp, then sets state fields and port values before
 * painting.
 */
#include "simulator/model/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "simulator/model/SimulationStartUp.h"
#include "simulator/model/ViewerCommands.h"
#include "tests/simulator/model/RecordingFramePort.h"

namespace {

using Names = std::vector<std::string>;

class FrameLoopTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so s exists before port is built from *s;
  // reordering the fields would hand the port a null state.
  FrameLoopTest() : s(MakeSimulationState()), port(*s) { ApplyStartUp(*s, "/start"); }

  // PaintFrame returns false when the viewer is busy and draws nothing.
  bool Paint() { return PaintFrame(*s, port, fs); }

  std::unique_ptr<SimulationState> s;
  RecordingFramePort port;
  FormatSettings fs;
};

TEST_F(FrameLoopTest, FirstFrameAfterStartUpPausesAt150) {
  ASSERT_TRUE(Paint());
  EXPECT_EQ(port.captions, (Names{"Plant Visualization at 1"}));
  // The first frame still shows time 1 in its caption; it then sets the end time to 150 and moves
  // the bar there, and the bar handler's single run leaves the plant at 150 and paused.
  EXPECT_EQ(s->AnimationEndTime, 150);
  EXPECT_EQ(port.barPosition, 150);
  EXPECT_EQ(port.barHandlerRuns, 1);
  EXPECT_EQ(s->PlantTime, 150);
  EXPECT_TRUE(s->Paused);
  EXPECT_FALSE(s->Busy);
  // From then on the plant stands at 150: equal to the end time, so no loop.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Paint());
  EXPECT_EQ(port.captions.back(), "Plant Visualization at 150");
  EXPECT_EQ(s->PlantTime, 150);
  EXPECT_EQ(port.barHandlerRuns, 1);
}

TEST_F(FrameLoopTest, StepsRunInOrderAroundTheAdvancedTime) {
  s->ShowAxes = true;
  s->PlantTime = 120.257;  // past the spin threshold of 100
  s->TimeStep = 0.25;
  s->AnimationVelocity = 3;
  port.barPosition = 100;  // below the end time: the bar stays
  ASSERT_TRUE(Paint());
  EXPECT_EQ(port.Names(), (Names{"clear", "ground", "axes", "caption", "spin", "plant", "capture",
                                 "delay", "timebar", "swap"}));
  // Ground and axes see the untruncated time, the plant the truncated one,
  // the capture the advanced one.
  EXPECT_EQ(port.steps[1].plantTime, 120.257);
  // Truncation turns 120.257 into 120.25, and the advance by the 0.25 step gives 120.5.
  EXPECT_EQ(port.steps[5].plantTime, 120.25);
  EXPECT_EQ(port.steps[6].plantTime, 120.5);
  EXPECT_EQ(port.captions, (Names{"Plant Visualization at 120.25"}));
  // The spin angle is 9 degrees per time unit: 120.25 * 9 = 1082.25.
  EXPECT_EQ(port.spins, (std::vector<float>{1082.25f}));
  // Three velocity steps at 18 ms each give 54 ms.
  EXPECT_EQ(port.delays, (std::vector<std::int64_t>{54}));
  EXPECT_EQ(port.barHandlerRuns, 0);
  EXPECT_FALSE(s->Paused);
}

TEST_F(FrameLoopTest, NoAxesAndNoSpinAtOrBelowTheThreshold) {
  s->PlantTime = 100;
  port.barPosition = 1;
  ASSERT_TRUE(Paint());
  EXPECT_EQ(port.Names(), (Names{"clear", "ground", "caption", "plant", "capture", "delay",
                                 "timebar", "swap"}));
  // The delay step runs even when its length is 0 ms.
  EXPECT_EQ(port.delays, (std::vector<std::int64_t>{0}));
}

TEST_F(FrameLoopTest, TimeReachingTheEndIsDrawnThenLoops) {
  s->TimeStep = 0.25;
  s->PlantTime = 149.75;
  port.barPosition = 1;
  ASSERT_TRUE(Paint());
  // 149.75 + 0.25 equals the end time and is kept; the next frame draws 150, advances to 150.25
  // and, being beyond the end, restarts at 1.
  EXPECT_EQ(s->PlantTime, 150);  // lands on the end time: kept
  ASSERT_TRUE(Paint());
  EXPECT_EQ(port.steps.back().name, "swap");
  EXPECT_EQ(port.captions.back(), "Plant Visualization at 150");
  EXPECT_EQ(s->PlantTime, 1.0);  // 150.25 is beyond the end
}

// Only the loop itself ends an armed capture, after the capture step and
// before the time restarts at 1.
TEST_F(FrameLoopTest, ArmedCaptureEndsAtTheLoopOnly) {
  struct Case {
    const char* name;
    bool capturing;
    double time;
    int barPosition;
    bool ends;
    double after;
  } const cases[] = {
      {"loop while capturing", true, 150, 1, true, 1.0},
      {"loop without a capture", false, 150, 1, false, 1.0},
      {"landing on the end", true, 149.75, 1, false, 150},
      {"time bar lowered to the end", true, 200, 1000, false, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    port.steps.clear();
    // A bar maximum of 1000 lets the last case put the bar above the end time; with the time at
    // 200 it ends at 150, not 1, and no capture end is drawn.
    port.barMax = 1000;
    port.barPosition = c.barPosition;
    s->Paused = false;
    s->TimeStep = 0.25;
    s->Capturing = c.capturing;
    s->PlantTime = c.time;
    ASSERT_TRUE(Paint());
    Names expected{"clear", "ground", "caption", "spin", "plant", "capture", "delay", "timebar", "swap"};
    // When a capture ends, its step comes just before the swap.
    if (c.ends) expected.insert(expected.end() - 1, "capture end");
    EXPECT_EQ(port.Names(), expected);
    // The capture sees the time that passed the end, not the restarted one.
    if (c.ends) {
      // With the capture end inserted, size() - 2 indexes it; it records 150.25, the time before
      // the restart.
      EXPECT_EQ(port.steps[expected.size() - 2].plantTime, c.time + 0.25);
    }
    EXPECT_EQ(s->PlantTime, c.after);
  }
}

TEST_F(FrameLoopTest, BusyViewerDrawsNothing) {
  s->Busy = true;
  const double before = s->PlantTime;
  EXPECT_FALSE(Paint());
  EXPECT_TRUE(port.steps.empty());
  // A busy frame leaves the time as it was.
  EXPECT_EQ(s->PlantTime, before);
  EXPECT_TRUE(s->Busy);
}

TEST_F(FrameLoopTest, FailingStepEndsTheFrameAndLeavesBusySet) {
  for (const char* failing : {"plant", "capture"}) {
    SCOPED_TRACE(failing);
    port.steps.clear();
    port.failAt = failing;
    s->Busy = false;
    // The exception from the failing step passes out of PaintFrame, so the delay, time bar and
    // swap steps never run and Busy stays set.
    EXPECT_THROW(Paint(), std::runtime_error);
    EXPECT_EQ(port.Count("delay"), 0);
    EXPECT_EQ(port.Count("timebar"), 0);
    EXPECT_EQ(port.Count("swap"), 0);
    EXPECT_TRUE(s->Busy);
    port.failAt.clear();
    EXPECT_FALSE(Paint());  // stays busy until a command clears it
    // ViewerStart clears Busy, after which painting resumes.
    ViewerStart(*s);
    EXPECT_TRUE(Paint());
  }
}

TEST_F(FrameLoopTest, MouseDragsDrawFullFrames) {
  struct Case {
    bool left, right, busy;
    bool goesOn;
    int frames;
  };
  const Case cases[] = {
      {false, false, false, true, 0},
      {true, false, false, true, 1},
      {false, true, false, true, 1},
      {true, true, false, true, 2},
      {true, false, true, false, 0},
      {false, true, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << c.right << c.busy);
    port.steps.clear();
    port.barPosition = 1;  // the bar does not move: the time runs on
    s->Paused = false;
    s->TimeStep = 0.5;
    s->PlantTime = 10;
    s->Busy = c.busy;
    s->DragRotX = s->DragRotY = 0;
    ViewerMouseDown(*s, 100, 50);
    // Pressing at (100, 50) and moving to (111, 41) is a move of 11 and -9, stored as half:
    // DragRotY 5.5 and DragRotX -4.5. Each held button draws one full frame, both buttons draw
    // two, and a busy viewer draws none and returns false but still records the drag.
    EXPECT_EQ(MouseMoveFrames(*s, port, fs, c.left, c.right, 111, 41), c.goesOn);
    EXPECT_EQ(port.Count("swap"), c.frames);
    EXPECT_EQ(port.Count("capture"), c.frames);
    // Every frame drawn advances the time by the 0.5 step.
    EXPECT_EQ(s->PlantTime, 10 + 0.5 * c.frames);
    EXPECT_EQ(s->Busy, c.busy);
    const bool dragging = c.left || c.right;
    EXPECT_FLOAT_EQ(s->DragRotY, dragging ? 5.5f : 0);
    EXPECT_FLOAT_EQ(s->DragRotX, dragging ? -4.5f : 0);
  }
}

TEST_F(FrameLoopTest, ReleaseFoldsTheDragIntoTheRotation) {
  s->Busy = true;  // a busy viewer still records the drag
  ViewerMouseDown(*s, 20, 20);
  MouseMoveFrames(*s, port, fs, true, false, 60, 10);
  ViewerMouseUp(*s);
  // The first drag of (40, -10) folds in as 20 and -5 and resets the drag; the second adds 10 / 2
  // = 5, giving 25.
  EXPECT_FLOAT_EQ(s->RotY, 20);
  EXPECT_FLOAT_EQ(s->RotX, -5);
  EXPECT_EQ(s->DragRotY, 0);
  EXPECT_EQ(s->DragRotX, 0);
  ViewerMouseDown(*s, 0, 0);
  MouseMoveFrames(*s, port, fs, true, false, 10, 0);
  ViewerMouseUp(*s);
  EXPECT_FLOAT_EQ(s->RotY, 25);
}

}  // namespace

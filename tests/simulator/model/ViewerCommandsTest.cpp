/*
 * Tests the viewer's commands against the shared simulation state. Covered are how each command
 * sets or keeps Busy and Paused, which view values Reset restores, and how rearming the capture
 * sets the plant time. The time bar must write its two texts before it pauses, and the axes and
 * maximised toggles must flip.
 */
#include "simulator/model/ViewerCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "simulator/model/SimulationStartUp.h"

namespace {

// What every command of the viewer and its neighbours does to Busy and Paused,
// from each of the four combinations. -1 keeps the flag as it was.
TEST(ViewerCommands, BusyAndPausedThroughEveryCommand) {
  // For busy and paused, -1 keeps the starting value, 0 expects false and 1 expects true.
  struct Case {
    std::string name;
    std::function<void(SimulationState&)> command;
    int busy, paused;
  };
  const Case cases[] = {
      {"Start", ViewerStart, 0, 0},
      {"Stop", ViewerStop, -1, 1},
      {"Reset", ViewerReset, -1, -1},
      {"Show X-Y-Z Axis", ViewerToggleAxes, -1, -1},
      {"Capture", ViewerRearmCapture, -1, -1},
      {"Exit", ViewerExit, 1, -1},
      {"viewer shown", ApplyViewerShow, 0, 0},
      {"viewer created", ApplyViewerCreate, 1, 0},
      {"time bar", [](SimulationState& s) { TimeBarChange(s, 40); }, -1, 1},
      {"mouse press and release", [](SimulationState& s) {
         ViewerMouseDown(s, 3, 4);
         ViewerMouseUp(s);
       }, -1, -1},
      {"double click", [](SimulationState& s) { ViewerToggleMaximized(s); }, -1, -1},
  };
  for (const Case& c : cases) {
    // Each command runs on a fresh state from all four starting combinations.
    for (const bool busy : {false, true}) {
      for (const bool paused : {false, true}) {
        auto s = MakeSimulationState();
        s->Busy = busy;
        s->Paused = paused;
        c.command(*s);
        EXPECT_EQ(s->Busy, c.busy < 0 ? busy : c.busy == 1) << c.name << busy << paused;
        EXPECT_EQ(s->Paused, c.paused < 0 ? paused : c.paused == 1) << c.name << busy << paused;
      }
    }
  }
}

TEST(ViewerCommands, ResetRestoresOnlyTheViewDefaults) {
  auto s = MakeSimulationState();
  s->RotationX = 10;
  s->RotationY = 20;
  s->RotationZ = 30;
  s->TranslationX = 1;
  s->TranslationY = 2;
  s->TranslationZ = 3;
  s->RotY = 45;
  s->RotX = -45;
  s->Zoom = 90;
  // Reset restores rotation to 0 and translation to (0, -3, -14), but leaves RotY, RotX and Zoom
  // as set.
  ViewerReset(*s);
  EXPECT_EQ(s->RotationX, 0);
  EXPECT_EQ(s->RotationY, 0);
  EXPECT_EQ(s->RotationZ, 0);
  EXPECT_EQ(s->TranslationX, 0);
  EXPECT_EQ(s->TranslationY, -3);
  EXPECT_EQ(s->TranslationZ, -14);
  EXPECT_EQ(s->RotY, 45);
  EXPECT_EQ(s->RotX, -45);
  EXPECT_EQ(s->Zoom, 90);
}

TEST(ViewerCommands, PlantTimeSetters) {
  auto s = MakeSimulationState();
  s->CaptureStartFrame = 1;
  s->PlantTime = 77;
  // Rearming sets PlantTime to one less than CaptureStartFrame, so a start frame of 1 gives 0.
  ViewerRearmCapture(*s);
  EXPECT_EQ(s->PlantTime, 0);
  EXPECT_TRUE(s->Capturing);
  s->CaptureStartFrame = -2147483647 - 1;  // no wrap below the 32-bit range
  ViewerRearmCapture(*s);
  // The lowest 32-bit start frame minus 1 gives -2147483649, with no wrap around.
  EXPECT_EQ(s->PlantTime, -2147483649.0);

  // The time bar pauses only after both of its texts are written.
  std::vector<std::string> written;
  // Records each text with the Paused flag and PlantTime as they stand when it is written.
  auto record = [&](const std::string& text) {
    written.push_back(text + (s->Paused ? " (paused)" : "") + " at " + std::to_string(s->PlantTime));
  };
  s->Paused = false;
  TimeBarChange(*s, 37, record, record);
  // Both texts already see PlantTime 37 and are written while not yet paused.
  EXPECT_EQ(written, (std::vector<std::string>{"Animation Time = 37 at 37.000000", " = 37 at 37.000000"}));
  EXPECT_EQ(s->PlantTime, 37);
  EXPECT_EQ(s->AnimationEndTime, 37);
  EXPECT_TRUE(s->Paused);

  ViewerExit(*s);
  EXPECT_EQ(s->PlantTime, 0);
}

TEST(ViewerCommands, AxesAndMaximisedToggle) {
  auto s = MakeSimulationState();
  ViewerToggleAxes(*s);
  EXPECT_TRUE(s->ShowAxes);
  ViewerToggleAxes(*s);
  EXPECT_FALSE(s->ShowAxes);
  // The toggle returns the new maximised state, so a second call goes back to false.
  EXPECT_TRUE(ViewerToggleMaximized(*s));
  EXPECT_FALSE(ViewerToggleMaximized(*s));
  EXPECT_FALSE(s->ViewerMaximized);
}

}  // namespace

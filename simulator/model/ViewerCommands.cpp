/*
 * Each viewer command, mouse event and time-bar change only writes fields of the SimulationState
 * it is given. Window work is left to the caller, and the time bar's texts go out through two
 * optional writer callbacks.
 */
#include "simulator/model/ViewerCommands.h"

#include "common/text/Text.h"

void ViewerStart(SimulationState& s) {
  s.Busy = false;
  s.Paused = false;
}

void ViewerStop(SimulationState& s) { s.Paused = true; }

void ViewerReset(SimulationState& s) {
  s.RotationX = s.RotationY = s.RotationZ = 0;
  s.TranslationX = 0;
  s.TranslationY = -3;
  s.TranslationZ = -14;
}

void ViewerToggleAxes(SimulationState& s) { s.ShowAxes = !s.ShowAxes; }

void ViewerRearmCapture(SimulationState& s) {
  // PlantTime is set one below CaptureStartFrame, for example 99 for start frame 100.
  s.PlantTime = static_cast<double>(s.CaptureStartFrame) - 1;
  s.Capturing = true;
}

void ViewerExit(SimulationState& s) {
  s.PlantTime = 0;
  s.Busy = true;
}

void ViewerMouseDown(SimulationState& s, std::int32_t x, std::int32_t y) {
  s.DownX = x;
  s.DownY = y;
}

void ViewerMouseUp(SimulationState& s) {
  // The drag offsets are added into the kept rotation and then zeroed, so the next drag starts
  // from the new angle and this drag is not counted twice.
  s.RotY = s.RotY + s.DragRotY;
  s.DragRotY = 0;
  s.RotX = s.RotX + s.DragRotX;
  s.DragRotX = 0;
}

bool ViewerToggleMaximized(SimulationState& s) {
  s.ViewerMaximized = !s.ViewerMaximized;
  return s.ViewerMaximized;
}

void TimeBarChange(SimulationState& s, std::int32_t position, const TextWriter& writeStatus,
                   const TextWriter& writeLabel) {
  s.AnimationEndTime = position;
  s.PlantTime = position;
  if (writeStatus) writeStatus(TimeBarStatusText(position));
  if (writeLabel) writeLabel(TimeBarLabelText(position));
  // Paused is set only after both writers have run.
  s.Paused = true;
}

std::string TimeBarStatusText(std::int32_t position) {
  return "Animation Time = " + text::IntToStr(position);
}

std::string TimeBarLabelText(std::int32_t position) { return " = " + text::IntToStr(position); }

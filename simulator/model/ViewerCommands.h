#pragma once
// What the viewer's commands and mouse events do to the state. The windows
// call these from their handlers and then do the window's part (show,
// maximise, quit, status texts).
#include <cstdint>
#include <functional>
#include <string>

#include "simulator/model/SimulationState.h"

// Pop-up menu of the viewer's panel.
void ViewerStart(SimulationState& s);         // "Start": Busy and Paused cleared
void ViewerStop(SimulationState& s);          // "Stop": Paused set
void ViewerReset(SimulationState& s);         // "Reset": view rotation 0, translation (0, -3, -14)
void ViewerToggleAxes(SimulationState& s);    // "Show X-Y-Z Axis"
void ViewerRearmCapture(SimulationState& s);  // "Capture": PlantTime := start frame - 1, Capturing
void ViewerExit(SimulationState& s);          // "Exit": PlantTime 0, Busy set; the caller quits

// A press of any button remembers where the drag starts; a release of any
// button folds the drag into the accumulated rotation.
void ViewerMouseDown(SimulationState& s, std::int32_t x, std::int32_t y);
void ViewerMouseUp(SimulationState& s);

// Double click: flips ViewerMaximized and returns it (true = maximise).
bool ViewerToggleMaximized(SimulationState& s);

// The time bar's change handler, in its order: AnimationEndTime and
// PlantTime := the position, the status text, the value label, and Paused
// last. Writers left empty are skipped.
using TextWriter = std::function<void(const std::string&)>;
void TimeBarChange(SimulationState& s, std::int32_t position, const TextWriter& writeStatus = {},
                   const TextWriter& writeLabel = {});
std::string TimeBarStatusText(std::int32_t position);  // "Animation Time = 150"
std::string TimeBarLabelText(std::int32_t position);   // " = 150"

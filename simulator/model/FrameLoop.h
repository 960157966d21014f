#pragma once
// The viewer's frame in its fixed step order, over a port that draws and
// talks to the windows, so that the order and the time rules run without a
// window. Busy guards the frame: while it is set no frame starts, and a frame
// that ends with an error leaves it set until a command clears it.
#include <cstdint>
#include <string>

#include "common/text/FormatSettings.h"
#include "simulator/model/SimulationState.h"

class FramePort {
 public:
  virtual ~FramePort() = default;
  // Clear colour and depth with the BackGround colour, then the model-view
  // matrix := translation, RotationX, Y, Z, mouse rotation about y, then x.
  virtual void ClearAndLoadView() = 0;
  virtual void DrawGround() = 0;
  virtual void DrawAxes() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // A turn about y for the plant only (ground and axes are drawn already).
  virtual void SpinPlant(float degrees) = 0;
  virtual void DrawPlant(double plantTime) = 0;
  virtual void CaptureStep() = 0;
  // The time is about to loop back to 1 while a capture is armed: the
  // capture ends here, or it would capture the same frames in every cycle.
  virtual void EndCaptureAtLoop() = 0;
  // Waits in place: nothing else runs meanwhile.
  virtual void Delay(std::int64_t milliseconds) = 0;
  // When the bar's position drops with its maximum, the bar's change handler
  // runs inside this call.
  virtual void SetTimeBarMaximum(std::int32_t maximum) = 0;
  virtual void SwapBuffers() = 0;
};

// One frame: draw at the truncated plant time, advance it unless paused,
// capture, wait, set the end time and the time bar, loop (ending an armed
// capture first), present.
void RenderFrame(SimulationState& s, FramePort& port, const FormatSettings& fs);

// The paint request: one frame with Busy set for its length, unless Busy is
// set already. Returns whether a frame was drawn.
bool PaintFrame(SimulationState& s, FramePort& port, const FormatSettings& fs);

// A mouse move over the viewer's panel at (x, y). A held button sets the drag
// angles from the last press and draws a full frame (left, then right: both
// buttons draw two). Returns false when a busy viewer stopped the move early;
// otherwise the caller writes "Plant Visualization" to the status bar.
bool MouseMoveFrames(SimulationState& s, FramePort& port, const FormatSettings& fs,
                     bool leftDown, bool rightDown, std::int32_t x, std::int32_t y);

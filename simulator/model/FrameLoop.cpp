#include "simulator/model/FrameLoop.h"

#include "simulator/model/FrameTime.h"

void RenderFrame(SimulationState& s, FramePort& port, const FormatSettings& fs) {
  port.ClearAndLoadView();
  port.DrawGround();
  if (s.ShowAxes) port.DrawAxes();
  s.PlantTime = TruncatePlantTime(s.PlantTime);
  port.SetCaption(ViewerCaption(s.PlantTime, fs));
  if (PlantSpins(s.PlantTime, s.NodeBirthRate, s.LifeCycleTime))
    port.SpinPlant(AutoSpinAngle(s.PlantTime));
  port.DrawPlant(s.PlantTime);
  if (!s.Paused) s.PlantTime = AdvancePlantTime(s.PlantTime, s.TimeStep);
  port.CaptureStep();
  port.Delay(FrameDelayMilliseconds(s.AnimationVelocity));
  s.AnimationEndTime = AnimationEndTimeFor(s.NodeBirthRate, s.LifeCycleTime);
  port.SetTimeBarMaximum(s.AnimationEndTime);
  if (PlantTimeLoops(s.PlantTime, s.AnimationEndTime)) {
    // Ended before the time is set back: a final save that fails ends the
    // frame here with the time still past the end, so the capture does not
    // start over from 1.
    if (s.Capturing) port.EndCaptureAtLoop();
    s.PlantTime = LoopPlantTime(s.PlantTime, s.AnimationEndTime);
  }
  port.SwapBuffers();
}

namespace {

// An error inside the frame propagates with Busy still set.
void GuardedFrame(SimulationState& s, FramePort& port, const FormatSettings& fs) {
  s.Busy = true;
  RenderFrame(s, port, fs);
  s.Busy = false;
}

}  // namespace

bool PaintFrame(SimulationState& s, FramePort& port, const FormatSettings& fs) {
  if (s.Busy) return false;
  GuardedFrame(s, port, fs);
  return true;
}

bool MouseMoveFrames(SimulationState& s, FramePort& port, const FormatSettings& fs,
                     bool leftDown, bool rightDown, std::int32_t x, std::int32_t y) {
  const auto dragTo = [&] {
    s.DragRotY = static_cast<float>((static_cast<double>(x) - s.DownX) / 2.0);
    s.DragRotX = static_cast<float>((static_cast<double>(y) - s.DownY) / 2.0);
  };
  if (leftDown) {
    dragTo();
    if (s.Busy) return false;
    GuardedFrame(s, port, fs);
  }
  if (rightDown) {
    dragTo();
    if (s.Busy) return false;
    GuardedFrame(s, port, fs);
  }
  return true;
}

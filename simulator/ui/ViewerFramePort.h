#pragma once
// The viewer's frame steps on OpenGL and the windows: the drawing goes to the
// viewer's context, which the caller has made current; the caption goes to
// the viewer window, the maximum to the workbench's time bar, and the finished
// frame to the screen.
#include <QWidget>

#include <functional>

#include "common/glfont/BitmapFont.h"
#include "simulator/model/FrameLoop.h"
#include "simulator/model/SimulationState.h"
#include "simulator/render/PlantDrawing.h"

namespace vcl {
class TrackBar;
}
class PresentedFrame;
class ViewerPanel;

class ViewerFramePort : public FramePort {
 public:
  // `timeBar` finds the time bar at each frame (nullptr: the frame sets no
  // maximum); `captureStep` and `captureEndAtLoop` may be empty. While a
  // capture is armed each frame is kept in `presented` as it goes to the
  // screen.
  ViewerFramePort(SimulationState& s, const BitmapFont& font, QWidget& window, ViewerPanel& panel,
                  std::function<vcl::TrackBar*()> timeBar, const std::function<void()>& captureStep,
                  std::function<void()> captureEndAtLoop, PresentedFrame& presented);

  void ClearAndLoadView() override;
  void DrawGround() override;
  void DrawAxes() override;
  void SetCaption(const std::string& caption) override;
  void SpinPlant(float degrees) override;
  void DrawPlant(double plantTime) override;
  void CaptureStep() override;
  void EndCaptureAtLoop() override;
  void Delay(std::int64_t milliseconds) override;
  void SetTimeBarMaximum(std::int32_t maximum) override;
  void SwapBuffers() override;

 private:
  SimulationState& s_;
  const BitmapFont& font_;
  QWidget& window_;
  ViewerPanel& panel_;
  std::function<vcl::TrackBar*()> timeBar_;
  const std::function<void()>& captureStep_;
  std::function<void()> captureEndAtLoop_;
  PresentedFrame& presented_;
  PlantFrameLists plantLists_;
};

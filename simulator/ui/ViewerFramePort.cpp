/*
 * Adapts the viewer to the frame loop's drawing steps, each forwarding to a render function, the
 * window, the panel or a stored callback. It holds references to the state, font, window, panel
 * and presented frame, so these must outlive it. An empty callback makes its step do nothing.
 */
#include "simulator/ui/ViewerFramePort.h"

#include <GL/gl.h>

#include <chrono>
#include <thread>
#include <utility>

#include "common/vcl/Strings.h"
#include "common/vcl/TrackBar.h"
#include "simulator/render/AxesDrawing.h"
#include "simulator/render/GroundDrawing.h"
#include "simulator/render/PlantDrawing.h"
#include "simulator/render/ViewSetup.h"
#include "simulator/ui/PresentedFrame.h"
#include "simulator/ui/ViewerPanel.h"

ViewerFramePort::ViewerFramePort(SimulationState& s, const BitmapFont& font, QWidget& window,
                                 ViewerPanel& panel, std::function<vcl::TrackBar*()> timeBar,
                                 const std::function<void()>& captureStep,
                                 std::function<void()> captureEndAtLoop, PresentedFrame& presented)
    : s_(s),
      font_(font),
      window_(window),
      panel_(panel),
      timeBar_(std::move(timeBar)),
      captureStep_(captureStep),
      captureEndAtLoop_(std::move(captureEndAtLoop)),
      presented_(presented) {}

void ViewerFramePort::ClearAndLoadView() {
  // Each frame starts cleared, with the view transform loaded before anything is drawn.
  ClearFrame(s_);
  ApplyViewTransform(s_);
}

void ViewerFramePort::DrawGround() { ::DrawGround(s_); }

void ViewerFramePort::DrawAxes() { ::DrawAxes(font_); }

void ViewerFramePort::SetCaption(const std::string& caption) { window_.setWindowTitle(vcl::ToQt(caption)); }

// Turns the current matrix about the Y axis, so only what is drawn afterwards is spun.
void ViewerFramePort::SpinPlant(float degrees) { glRotatef(degrees, 0, 1, 0); }

// The port's own plantLists_ are passed on each call and kept between frames.
void ViewerFramePort::DrawPlant(double plantTime) { ::DrawPlant(s_, plantTime, plantLists_); }

void ViewerFramePort::CaptureStep() {
  if (captureStep_) captureStep_();
}

void ViewerFramePort::EndCaptureAtLoop() {
  if (captureEndAtLoop_) captureEndAtLoop_();
}

// A wait in place: no event is handled meanwhile, as the frame's pace expects.
void ViewerFramePort::Delay(std::int64_t milliseconds) {
  // Zero or negative waits return at once.
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void ViewerFramePort::SetTimeBarMaximum(std::int32_t maximum) {
  // Without a workbench there is no bar, and the maximum is not set.
  if (vcl::TrackBar* bar = timeBar_ ? timeBar_() : nullptr) bar->SetMax(maximum);
}

void ViewerFramePort::SwapBuffers() {
  // While capturing, the frame is kept before it is presented, so a grab sees this frame.
  if (s_.Capturing) presented_.Keep(panel_);
  panel_.Present();
}

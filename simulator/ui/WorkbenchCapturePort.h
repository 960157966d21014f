#pragma once
// The capture's windows: the grab comes from the viewer's panel, the preview
// and the gauge go to the workbench's "Capture Image" group, whose spins give
// the animation delay and the JPEG quality at every frame.
#include "simulator/capture/CapturePorts.h"
#include "simulator/ui/SylvoraContext.h"

class WorkbenchCapturePort : public capture::CaptureWindows {
 public:
  explicit WorkbenchCapturePort(SylvoraContext& ctx) : ctx_(ctx) {}

  const RgbImage& GrabViewerBitmap() override;
  void ShowPreview(const RgbImage& frame) override;
  void SetGauge(int percent) override;
  int AnimationDelay() override;
  int JpegQuality() override;

 private:
  SylvoraContext& ctx_;
  RgbImage none_;
};

#pragma once
// The viewer's frame as it was last presented. A grab is taken inside a frame,
// after the frame has been drawn into the panel's framebuffer and before it
// is presented, so it must come from a copy of the frame before: the viewer
// keeps one at each presentation while a capture is armed, and when one is
// armed.
#include <cstdint>
#include <vector>

#include "simulator/model/RgbImage.h"

class ViewerPanel;

class PresentedFrame {
 public:
  // Copies the panel's framebuffer; the panel's context must be current.
  void Keep(ViewerPanel& panel);
  // The grab of a panel of that size (GrabRegion) from the kept copy;
  // empty for a panel too small to grab.
  const RgbImage& Grab(std::int32_t panelWidth, std::int32_t panelHeight);

 private:
  RgbImage picture_;  // rows top first
  RgbImage grab_;
  std::vector<std::uint8_t> rows_;  // as OpenGL reads them, bottom first
};

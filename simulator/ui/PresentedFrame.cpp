/*
 * Keep reads the framebuffer bottom row first into rows_, then flips it into picture_. Grab cuts a
 * region from picture_ into grab_, and both buffers keep their memory between calls.
 */
#include "simulator/ui/PresentedFrame.h"

#include <GL/gl.h>

#include <cstring>

#include "simulator/capture/CaptureGrab.h"
#include "simulator/ui/ViewerPanel.h"

void PresentedFrame::Keep(ViewerPanel& panel) {
  const std::int32_t width = panel.PixelWidth();
  const std::int32_t height = panel.PixelHeight();
  // An empty panel leaves an empty picture for Grab.
  if (width <= 0 || height <= 0) {
    picture_ = RgbImage();
    return;
  }
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  rows_.resize(rowBytes * static_cast<std::size_t>(height));
  // An alignment of 1 keeps rows packed at width * 3 bytes: with the default of 4, a width of 5
  // would pad 15-byte rows to 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows_.data());
  picture_.Width = width;
  picture_.Height = height;
  picture_.Pixels.resize(rows_.size());
  // With a height of 100, the picture's top row 0 comes from OpenGL row 99.
  for (std::int32_t y = 0; y < height; ++y)
    std::memcpy(picture_.At(0, y), rows_.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes, rowBytes);
}

// The returned reference stays the same object, overwritten by the next Grab.
const RgbImage& PresentedFrame::Grab(std::int32_t panelWidth, std::int32_t panelHeight) {
  capture::GrabRegion(picture_, panelWidth, panelHeight, grab_);
  return grab_;
}

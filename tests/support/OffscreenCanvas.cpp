/*
 * Makes an offscreen compatibility-profile context current, then binds a framebuffer object with
 * combined depth and stencil, recording a problem text when either step fails; Read returns the
 * bound frame's pixels.
 */
#include "tests/support/OffscreenCanvas.h"

#include <GL/gl.h>

OffscreenCanvas::OffscreenCanvas(int width, int height) : width_(width), height_(height) {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setDepthBufferSize(24);
  surface_.setFormat(format);
  surface_.create();
  context_.setFormat(format);
  // On failure fbo_ stays null and Problem() is non-empty.
  if (!context_.create() || !context_.makeCurrent(&surface_)) {
    problem_ = "no OpenGL context";
    return;
  }
  QOpenGLFramebufferObjectFormat fboFormat;
  fboFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
  fbo_ = std::make_unique<QOpenGLFramebufferObject>(width, height, fboFormat);
  if (!fbo_->isValid() || !fbo_->bind()) problem_ = "no framebuffer object";
}

OffscreenCanvas::~OffscreenCanvas() {
  // Releases the framebuffer and context only while this context is still current.
  if (QOpenGLContext::currentContext() == &context_) {
    fbo_.reset();
    context_.doneCurrent();
  }
}

std::vector<std::uint8_t> OffscreenCanvas::Read() const {
  glFinish();
  // Four bytes per pixel, e.g. 200 x 100 gives 80000 bytes; widening to size_t first keeps the
  // product out of int range.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * height_ * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba;
}

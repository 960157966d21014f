#pragma once
// A compatibility-profile OpenGL context drawing into a framebuffer object
// with depth, for drawing tests and benchmarks. Needs a QGuiApplication and a
// display.
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OffscreenCanvas {
 public:
  OffscreenCanvas(int width, int height);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  // Empty when the context is current and the framebuffer bound.
  const std::string& Problem() const { return problem_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The frame after glFinish, RGBA, bottom row first.
  std::vector<std::uint8_t> Read() const;

 private:
  int width_, height_;
  std::string problem_;
  QOffscreenSurface surface_;
  QOpenGLContext context_;
  std::unique_ptr<QOpenGLFramebufferObject> fbo_;
};

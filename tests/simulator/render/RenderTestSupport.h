#pragma once
// A compatibility-profile context drawing into a 256 x 256 framebuffer object
// with depth, set up as the viewer sets up its view, and a start-up state.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "simulator/model/SimulationStartUp.h"
#include "simulator/model/SimulationState.h"
#include "simulator/render/ViewSetup.h"
#include "tests/support/OffscreenCanvas.h"

inline constexpr int kCanvas = 256;

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A read-back frame, row 0 at the bottom as in OpenGL.
struct Picture {
  std::vector<std::uint8_t> rgba;
  Rgb At(int x, int y) const {
    if (x < 0 || y < 0 || x >= kCanvas || y >= kCanvas) return {-1, -1, -1};
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kCanvas + x) * 4];
    return {p[0], p[1], p[2]};
  }
  // Pixels that differ from the other picture in colour.
  int DifferingPixels(const Picture& other) const {
    int n = 0;
    for (int y = 0; y < kCanvas; ++y)
      for (int x = 0; x < kCanvas; ++x) n += At(x, y) == other.At(x, y) ? 0 : 1;
    return n;
  }
};

// Pixels the drawing covered: those not left black.
inline int Covered(const Picture& p) {
  int n = 0;
  for (int y = 0; y < kCanvas; ++y)
    for (int x = 0; x < kCanvas; ++x) n += p.At(x, y) == Rgb{} ? 0 : 1;
  return n;
}

// A window position of a point.
struct WindowPoint {
  double x = 0, y = 0, depth = 0;
  int px() const { return static_cast<int>(x); }
  int py() const { return static_cast<int>(y); }
};

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas_ = std::make_unique<OffscreenCanvas>(kCanvas, kCanvas);
    ASSERT_EQ(canvas_->Problem(), "");
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    ASSERT_GE(depthBits, 16);
    InitGL();
    Reproject(51, kCanvas, kCanvas);
    s_ = MakeSimulationState();
    ApplyStartUp(*s_, "/start");
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }

  void TearDown() override {
    canvas_.reset();
  }

  static Picture Read() {
    glFinish();
    Picture p;
    p.rgba.resize(kCanvas * kCanvas * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kCanvas, kCanvas, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
    return p;
  }

  // Where the current model-view and projection put the point.
  static WindowPoint Project(double x, double y, double z) {
    GLdouble model[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    WindowPoint w;
    gluProject(x, y, z, model, projection, viewport, &w.x, &w.y, &w.depth);
    return w;
  }

  // Where the view transform of the state puts a point of the scene.
  WindowPoint ProjectScene(double x, double y, double z) {
    ApplyViewTransform(*s_);
    return Project(x, y, z);
  }

  static std::vector<GLenum> GlErrors() {
    std::vector<GLenum> errors;
    for (GLenum e = glGetError(); e != GL_NO_ERROR && errors.size() < 10; e = glGetError())
      errors.push_back(e);
    return errors;
  }

  std::unique_ptr<OffscreenCanvas> canvas_;
  std::unique_ptr<SimulationState> s_;
};

// The colour is some lit shade of the given hue: the named channel leads.
inline bool Reddish(const Rgb& c) { return c.r > 20 && c.r > c.g + 10 && c.r > c.b + 10; }
inline bool Greenish(const Rgb& c) { return c.g > 6 && c.g > c.r && c.g > c.b; }
inline bool Bluish(const Rgb& c) { return c.b > 20 && c.b > c.r + 10 && c.b > c.g + 10; }
// The internode colour (255, 150, 50), lit: red over green over blue.
inline bool Stemlike(const Rgb& c) { return c.r > 20 && c.r > c.g && c.g > c.b; }

#pragma once
// The simulator started with its start-up files, the viewer's first frame
// drawn, and a read-back of the viewer's framebuffer.
#include <QOpenGLContext>
#include <QTest>

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "common/vcl/TrackBar.h"
#include "simulator/render/ViewSetup.h"
#include "tests/simulator/ui/SylvoraFixture.h"

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The panel's pixels, row 0 at the bottom as OpenGL counts them.
struct PanelPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;

  Rgb At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
  }
  int DifferingPixels(const PanelPicture& other) const {
    int n = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) n += At(x, y) == other.At(x, y) ? 0 : 1;
    return n;
  }
};

class ViewerFixture : public SylvoraFixture {
 protected:
  // Start-up as a user has it: the first frame leaves the viewer paused at
  // plant time 150.
  void StartViewer() {
    CopyStartUpFiles();
    CopyDataFile("grass1.bmp");
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cube()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return state().Paused && state().PlantTime == 150; }, 20000))
        << "the first frame did not pause the viewer at 150 (Paused " << state().Paused << ", plant time "
        << state().PlantTime << ")";
  }

  vcl::TrackBar* TimeBar() { return form2().findChild<vcl::TrackBar*>("TrackBar24"); }
  vcl::TrackBar* ZoomBar() { return form2().findChild<vcl::TrackBar*>("TrackBar7"); }

  // The frame as it stands in the viewer's framebuffer.
  PanelPicture Read() {
    PanelPicture p;
    if (!cube().MakeCurrent()) {
      ADD_FAILURE() << "the viewer has no rendering context";
      return p;
    }
    p.width = cube().Panel1->PixelWidth();
    p.height = cube().Panel1->PixelHeight();
    p.rgb.resize(static_cast<std::size_t>(p.width) * p.height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, p.width, p.height, GL_RGB, GL_UNSIGNED_BYTE, p.rgb.data());
    return p;
  }

  // One frame drawn now, then read back.
  PanelPicture Frame() {
    cube().WMPaint();
    return Read();
  }

  // Where a point of the scene lands on the panel under the current view
  // transform (the frame's steps 2 to 5), in window pixels.
  void Project(double x, double y, double z, double& wx, double& wy) {
    ASSERT_TRUE(cube().MakeCurrent());
    ApplyViewTransform(state());
    GLdouble model[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble wz = 0;
    ASSERT_EQ(gluProject(x, y, z, model, projection, viewport, &wx, &wy, &wz), GL_TRUE);
  }
};

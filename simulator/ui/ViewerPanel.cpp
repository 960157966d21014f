#include "simulator/ui/ViewerPanel.h"

#include <GL/gl.h>
#include <cmath>

#include "common/vcl/Naming.h"

ViewerPanel::ViewerPanel(QWidget* parent) : QOpenGLWidget(parent) {
  vcl::SetNames(this, "Panel1", "Plant view");
  // The last frame stays in the framebuffer until the next one replaces it.
  setUpdateBehavior(QOpenGLWidget::PartialUpdate);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::ClickFocus);
}

int ViewerPanel::PixelWidth() const { return static_cast<int>(std::lround(width() * devicePixelRatioF())); }

int ViewerPanel::PixelHeight() const { return static_cast<int>(std::lround(height() * devicePixelRatioF())); }

void ViewerPanel::Present() { repaint(); }

void ViewerPanel::initializeGL() {
  if (OnContextCreated) OnContextCreated();
}

void ViewerPanel::resizeGL(int, int) {
  // A new framebuffer holds nothing yet: show the black panel until the next
  // frame is drawn.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (OnFramebufferResized) OnFramebufferResized();
}

void ViewerPanel::paintGL() {}

#pragma once
// The viewer's drawing panel: the program's one OpenGL rendering context
// (compatibility profile, depth buffer, double buffered through Qt) and the
// framebuffer that the frames are drawn into.
//
// Frames are drawn from the frame loop with the context made current, not
// from paintGL: a paint only puts the last finished frame on the screen, so
// a paint request never runs a frame (or a message box inside one). The
// framebuffer keeps its contents between paints.
#include <QOpenGLWidget>

#include <functional>

class ViewerPanel : public QOpenGLWidget {
  Q_OBJECT

 public:
  explicit ViewerPanel(QWidget* parent);

  // Once, when the context has been made (the first show).
  std::function<void()> OnContextCreated;
  // After each change of the framebuffer's size, the context current.
  std::function<void()> OnFramebufferResized;

  bool HasContext() const { return isValid(); }
  // The panel's size in device pixels.
  int PixelWidth() const;
  int PixelHeight() const;
  // Puts the frame that has just been drawn on the screen now.
  void Present();

 protected:
  void initializeGL() override;
  void resizeGL(int w, int h) override;
  void paintGL() override;
};

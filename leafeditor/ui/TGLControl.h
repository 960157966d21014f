#pragma once
// The window the leaf view draws into. It adds no behaviour of its own: the
// editor window draws through its two events, which run under the guard.
#include <QOpenGLWidget>

#include <string_view>

#include "common/vcl/Event.h"

class TGLControl : public QOpenGLWidget {
  Q_OBJECT

 public:
  TGLControl(QWidget* parent, std::string_view name);

  // Once the rendering context is made and current.
  vcl::Event<> OnCreateContext;
  // Whenever the view is drawn; the context is current.
  vcl::Event<> OnPaint;

 protected:
  void initializeGL() override;
  void paintGL() override;
};

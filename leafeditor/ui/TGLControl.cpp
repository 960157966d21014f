/*
 * Names the widget and turns Qt's context-creation and paint calls into its two events.
 */
#include "leafeditor/ui/TGLControl.h"

#include "common/vcl/Naming.h"

TGLControl::TGLControl(QWidget* parent, std::string_view name) : QOpenGLWidget(parent) {
  vcl::SetName(this, name);
}

void TGLControl::initializeGL() { OnCreateContext.RaiseFromUser(); }

void TGLControl::paintGL() { OnPaint.RaiseFromUser(); }

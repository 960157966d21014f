/*
 * Sets the process-wide default surface format that later GL contexts take: OpenGL compatibility
 * profile, 24-bit depth buffer and double buffering.
 */
#include "common/vcl/GLSurfaceFormat.h"

#include <QSurfaceFormat>

namespace vcl {

void UseCompatibilityGLFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setDepthBufferSize(24);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  QSurfaceFormat::setDefaultFormat(format);
}

}  // namespace vcl

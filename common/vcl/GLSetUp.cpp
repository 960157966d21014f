/*
 * Sets the process-wide default surface format to a double-buffered OpenGL compatibility profile
 * with a 24-bit depth buffer, then turns off Qt's on-disk shader cache.
 */
#include "common/vcl/GLSetUp.h"

#include <QCoreApplication>
#include <QSurfaceFormat>

namespace vcl {

void SetUpGL() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setDepthBufferSize(24);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  QSurfaceFormat::setDefaultFormat(format);
  QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
}

}  // namespace vcl

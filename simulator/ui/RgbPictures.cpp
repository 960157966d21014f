#include "simulator/ui/RgbPictures.h"

#include <cstring>

// Copies pictures between RgbImage and 24-bit QImage one row at a time, because a QImage's scan
// lines are padded to 4 bytes.
QImage ToQImage(const RgbImage& picture) {
  QImage image(picture.Width, picture.Height, QImage::Format_RGB888);
  const std::size_t rowBytes = static_cast<std::size_t>(picture.Width) * 3;
  for (int y = 0; y < picture.Height; ++y) std::memcpy(image.scanLine(y), picture.At(0, y), rowBytes);
  return image;
}

RgbImage FromQImage(const QImage& image) {
  if (image.isNull()) return {};
  // Conversion first gives every source format the same 3 bytes per pixel, dropping alpha.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  RgbImage picture(rgb.width(), rgb.height());
  const std::size_t rowBytes = static_cast<std::size_t>(picture.Width) * 3;
  for (int y = 0; y < picture.Height; ++y) std::memcpy(picture.At(0, y), rgb.constScanLine(y), rowBytes);
  return picture;
}

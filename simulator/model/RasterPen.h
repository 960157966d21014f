#pragma once
// A one-pixel pen and a brush over an RgbImage, drawing as the desktop
// canvas draws: a line from A to B colours A's pixel and not B's, so a
// polyline leaves its last point uncoloured and a line from a point to
// itself colours nothing. Lines take Bresenham steps along their longer
// axis; everything outside the picture is clipped. Coordinates are 64-bit,
// x to the right and y downwards from the picture's top left pixel; the
// work of a line is bounded by the picture's size, however far away its
// ends lie.
#include <cstdint>

#include "simulator/model/RgbImage.h"

struct RasterColor {
  std::uint8_t R = 0, G = 0, B = 0;
  friend bool operator==(const RasterColor&, const RasterColor&) = default;
};

constexpr RasterColor kRasterBlack{0, 0, 0};
constexpr RasterColor kRasterWhite{255, 255, 255};
constexpr RasterColor kRasterRed{255, 0, 0};
constexpr RasterColor kRasterBlue{0, 0, 255};

// The colour of a pixel inside the picture.
RasterColor PixelAt(const RgbImage& picture, std::int32_t x, std::int32_t y);

class RasterPen {
 public:
  // The pen starts black at (0, 0). The picture must outlive the pen.
  explicit RasterPen(RgbImage& picture) : picture_(picture) {}

  RasterColor Color() const { return color_; }
  void SetColor(RasterColor color) { color_ = color; }

  std::int64_t X() const { return x_; }
  std::int64_t Y() const { return y_; }
  void MoveTo(std::int64_t x, std::int64_t y);
  // From the pen's position to (x, y), without (x, y); the pen moves there.
  void LineTo(std::int64_t x, std::int64_t y);

  // The pixels from (left, top) up to but without (right, bottom).
  void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                RasterColor color);

 private:
  RgbImage& picture_;
  RasterColor color_ = kRasterBlack;
  std::int64_t x_ = 0;
  std::int64_t y_ = 0;
};

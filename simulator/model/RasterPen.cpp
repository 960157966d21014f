#include "simulator/model/RasterPen.h"

#include <algorithm>

namespace {

using Wide = __int128;

// Ends further away than this are held here, which keeps every product of
// the stepping below within 128 bits; no picture is that large.
constexpr std::int64_t kFar = std::int64_t{1} << 62;

Wide Held(std::int64_t v) { return std::clamp<std::int64_t>(v, -kFar, kFar); }

void Paint(RgbImage& picture, std::int64_t x, std::int64_t y, RasterColor color) {
  std::uint8_t* p = picture.At(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
  p[0] = color.R;
  p[1] = color.G;
  p[2] = color.B;
}

}  // namespace

RasterColor PixelAt(const RgbImage& picture, std::int32_t x, std::int32_t y) {
  const std::uint8_t* p = picture.At(x, y);
  return {p[0], p[1], p[2]};
}

void RasterPen::MoveTo(std::int64_t x, std::int64_t y) {
  x_ = x;
  y_ = y;
}

void RasterPen::LineTo(std::int64_t x, std::int64_t y) {
  const Wide x0 = Held(x_), y0 = Held(y_);
  const Wide dx = Held(x) - x0, dy = Held(y) - y0;
  x_ = x;
  y_ = y;
  const bool alongX = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  // Step i (0 to steps - 1) moves i along the major axis and
  // floor((2 i minor + steps - 1) / (2 steps)) along the minor one: the
  // nearest pixel to the line, a tie going to the one nearer the start.
  const Wide major0 = alongX ? x0 : y0, minor0 = alongX ? y0 : x0;
  const Wide majorDelta = alongX ? dx : dy, minorDelta = alongX ? dy : dx;
  const Wide steps = majorDelta < 0 ? -majorDelta : majorDelta;
  const Wide minor = minorDelta < 0 ? -minorDelta : minorDelta;
  if (steps == 0) return;
  const int majorSign = majorDelta < 0 ? -1 : 1, minorSign = minorDelta < 0 ? -1 : 1;
  // Only the steps whose major coordinate lies inside the picture.
  const Wide extent = alongX ? picture_.Width : picture_.Height;
  Wide first = majorSign > 0 ? -major0 : major0 - (extent - 1);
  Wide last = majorSign > 0 ? extent - 1 - major0 : major0;
  first = std::max<Wide>(first, 0);
  last = std::min<Wide>(last, steps - 1);
  for (Wide i = first; i <= last; ++i) {
    const Wide along = major0 + majorSign * i;
    const Wide across = minor0 + minorSign * ((2 * i * minor + steps - 1) / (2 * steps));
    const Wide px = alongX ? along : across, py = alongX ? across : along;
    if (px < 0 || py < 0 || px >= picture_.Width || py >= picture_.Height) continue;
    Paint(picture_, static_cast<std::int64_t>(px), static_cast<std::int64_t>(py), color_);
  }
}

void RasterPen::FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                         RasterColor color) {
  const std::int64_t x0 = std::max<std::int64_t>(left, 0), x1 = std::min<std::int64_t>(right, picture_.Width);
  const std::int64_t y0 = std::max<std::int64_t>(top, 0), y1 = std::min<std::int64_t>(bottom, picture_.Height);
  for (std::int64_t y = y0; y < y1; ++y)
    for (std::int64_t x = x0; x < x1; ++x) Paint(picture_, x, y, color);
}

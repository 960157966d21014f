#pragma once
// A 24-bit picture in memory: growth plots, shape previews and captured frames.
#include <cstddef>
#include <cstdint>
#include <vector>

struct RgbImage {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  // 3 bytes a pixel, R, G, B; rows from the picture's top row to its bottom
  // row, each from left to right.
  std::vector<std::uint8_t> Pixels;

  RgbImage() = default;
  // Every pixel black; a width or height below 1 gives an empty picture.
  RgbImage(std::int32_t width, std::int32_t height)
      : Width(width > 0 && height > 0 ? width : 0),
        Height(width > 0 && height > 0 ? height : 0),
        Pixels(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height) * 3, 0) {}

  bool Contains(std::int64_t x, std::int64_t y) const {
    return x >= 0 && y >= 0 && x < Width && y < Height;
  }
  std::uint8_t* At(std::int32_t x, std::int32_t y) {
    return Pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                            static_cast<std::size_t>(x)) * 3;
  }
  const std::uint8_t* At(std::int32_t x, std::int32_t y) const {
    return Pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                            static_cast<std::size_t>(x)) * 3;
  }
};

#pragma once
// Reads uncompressed 24-bit BMP files into RGBA images for texture uploads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RgbaImage {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  // 4 bytes a pixel, R, G, B and A = 0; rows from the picture's top row to
  // its bottom row, each from left to right.
  std::vector<std::uint8_t> Pixels;
};

// Largest picture accepted, in pixels (the largest texture side squared).
inline constexpr std::int64_t MaxBitmapPixels = std::int64_t{16384} * 16384;

// Refuses, with nothing returned and nothing reported, a file that cannot be
// opened, lacks the "BM" signature, is compressed, has another depth than 24
// bits, has a width or height of 0, a negative width, or more than
// MaxBitmapPixels pixels. Rows are read from the pixel-data offset, bottom-up
// files and top-down ones (negative height) alike, so the picture is always the
// right way up. Throws SystemError "Read beyond end of file" when the file ends
// before its 51 header bytes or before its last row.
std::optional<RgbaImage> ReadBitmapRGBA(const std::string& fileName);

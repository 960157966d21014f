/*
 * Writes small BMP files for tests, built from a BmpLayout and a colour for each pixel. The layout
 * can break the file on purpose with a wrong signature, bit depth or compression, or by cutting
 * the file short, so loaders can be tested on files they must refuse. The pixel data is always 3
 * bytes per pixel, whatever bitsPerPixel claims. The callback sees y counted from the top; the
 * writer stores rows bottom-up.
 */
#pragma once
// Small BMP files written by the tests.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

struct BmpLayout {
  int width = 2;
  int height = 2;
  std::uint16_t bitsPerPixel = 24;
  std::uint32_t compression = 0;
  bool signature = true;
  // SIZE_MAX keeps every byte; any smaller value truncates the finished file to that length.
  std::size_t keepBytes = SIZE_MAX;  // cut the file short
};

// Picture pixel (x, y), y counted from the top, as R, G, B.
using PixelColour = std::function<std::uint32_t(int x, int y)>;

inline std::uint32_t Rgb24(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
         static_cast<std::uint32_t>(b);
}

// A bottom-up file with 54 header bytes and rows padded to 4 bytes.
inline void WriteBmp(const std::filesystem::path& path, const BmpLayout& layout,
                     const PixelColour& colour) {
  // Writes v as `bytes` little-endian bytes starting at offset `at`, the byte order BMP headers
  // use.
  auto put = [](std::string& s, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
  };
  // Each row is padded up to a multiple of 4 bytes: width 2 gives 6 bytes, and (6 + 3) / 4 * 4 =
  // 8.
  const std::size_t row = (3 * static_cast<std::size_t>(layout.width) + 3) / 4 * 4;
  // The string starts zero-filled, so row padding and every header field not set below stay 0.
  std::string s(54 + row * layout.height, '\0');
  s[0] = layout.signature ? 'B' : 'X';
  s[1] = 'M';
  // Standard offsets: file size at 2, pixel data offset at 10, info header size (40) at 14, width
  // at 18, height at 22, planes at 26, bit count at 28, compression at 30.
  put(s, 2, static_cast<std::uint32_t>(s.size()), 4);
  put(s, 10, 54, 4);
  put(s, 14, 40, 4);
  put(s, 18, static_cast<std::uint32_t>(layout.width), 4);
  put(s, 22, static_cast<std::uint32_t>(layout.height), 4);
  put(s, 26, 1, 2);
  put(s, 28, layout.bitsPerPixel, 2);
  put(s, 30, layout.compression, 4);
  for (int fileRow = 0; fileRow < layout.height; ++fileRow) {
    // File row 0 holds the bottom picture row: with height 2, file row 0 is y = 1.
    const int y = layout.height - 1 - fileRow;
    for (int x = 0; x < layout.width; ++x) {
      const std::uint32_t c = colour(x, y);
      const std::size_t at = 54 + fileRow * row + 3 * static_cast<std::size_t>(x);
      // Stored blue first, then green, then red, so Rgb24(r, g, b) is written as b, g, r.
      s[at] = static_cast<char>(c & 0xFF);
      s[at + 1] = static_cast<char>(c >> 8 & 0xFF);
      s[at + 2] = static_cast<char>(c >> 16 & 0xFF);
    }
  }
  // Truncation happens after the header and pixels are built, so the header still states the full
  // size.
  if (layout.keepBytes < s.size()) s.resize(layout.keepBytes);
  std::ofstream(path, std::ios::binary).write(s.data(), static_cast<std::streamsize>(s.size()));
}

// One colour all over.
inline void WritePlainBmp(const std::filesystem::path& path, int width, int height,
                          std::uint32_t rgb) {
  // Any field not given keeps its default, so the file has a valid 24-bit, uncompressed header.
  WriteBmp(path, {width, height}, [rgb](int, int) { return rgb; });
}

/*
 * Builds a whole 24-bit BMP in memory: a zeroed string holds the header and the padded rows, and
 * little-endian header fields are written at fixed offsets. Rows are then stored bottom-up with
 * their channels reversed to BGR. Fields left at zero mean no compression and no palette. The
 * result goes whole to the file writer.
 */
#include "simulator/model/BitmapWriter.h"

#include <cstdint>

#include "common/files/Files.h"

namespace {

constexpr std::uint32_t kHeaderBytes = 54;  // file header 14 + info header 40

void Put16(std::string& s, std::size_t at, std::uint32_t v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}

void Put32(std::string& s, std::size_t at, std::uint32_t v) {
  Put16(s, at, v & 0xFFFF);
  Put16(s, at + 2, v >> 16);
}

}  // namespace

std::string EncodeBitmap24(const RgbImage& image) {
  const std::size_t width = static_cast<std::size_t>(image.Width);
  const std::size_t height = static_cast<std::size_t>(image.Height);
  // Each row is padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
  const std::size_t rowBytes = (3 * width + 3) / 4 * 4;
  const std::size_t pixelBytes = rowBytes * height;
  // Padding bytes and header fields that are never written stay zero from this fill.
  std::string s(kHeaderBytes + pixelBytes, '\0');
  s[0] = 'B';
  s[1] = 'M';
  // Offset 2 holds the file size, 10 the pixel-data offset and 14 the info header size.
  Put32(s, 2, static_cast<std::uint32_t>(s.size()));
  Put32(s, 10, kHeaderBytes);
  Put32(s, 14, 40);
  Put32(s, 18, static_cast<std::uint32_t>(width));
  Put32(s, 22, static_cast<std::uint32_t>(height));
  Put16(s, 26, 1);   // planes
  Put16(s, 28, 24);  // bits a pixel
  Put32(s, 34, static_cast<std::uint32_t>(pixelBytes));
  Put32(s, 38, 2835);  // 72 dots an inch
  Put32(s, 42, 2835);
  for (std::size_t row = 0; row < height; ++row) {
    // Bottom-up: the file starts with the picture's bottom row.
    const std::uint8_t* in = image.Pixels.data() + (height - 1 - row) * width * 3;
    char* out = s.data() + kHeaderBytes + row * rowBytes;
    for (std::size_t i = 0; i < width; ++i) {
      out[3 * i + 0] = static_cast<char>(in[3 * i + 2]);
      out[3 * i + 1] = static_cast<char>(in[3 * i + 1]);
      out[3 * i + 2] = static_cast<char>(in[3 * i + 0]);
    }
  }
  return s;
}

void SaveBitmap24(const std::string& path, const RgbImage& image) {
  files::WriteFileReplacing(path, EncodeBitmap24(image));
}

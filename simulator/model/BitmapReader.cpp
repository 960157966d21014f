/*
 * Reads an uncompressed 24-bit BMP in two steps. First, the header bytes give the signature,
 * depth, compression, pixel-data offset and signed size. Then each padded row is read from the
 * offset, converted from BGR to RGBA, and placed by the file's row order so that the image runs
 * from its top row down. Refused files return nothing, while a file too short for its header or
 * its rows throws.
 */
#include "simulator/model/BitmapReader.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "common/text/SystemError.h"

namespace {

// Every header field used lies in the first 51 bytes.
constexpr std::size_t kHeaderBytes = 51;

[[noreturn]] void ReadBeyondEnd() { throw SystemError("Read beyond end of file"); }

std::uint32_t U16(const std::array<char, kHeaderBytes>& h, std::size_t at) {
  // Fields are little-endian: the bytes 0x36 0x00 read as 54.
  return static_cast<std::uint8_t>(h[at]) | static_cast<std::uint8_t>(h[at + 1]) << 8;
}

std::uint32_t U32(const std::array<char, kHeaderBytes>& h, std::size_t at) {
  return U16(h, at) | U16(h, at + 2) << 16;
}

}  // namespace

std::optional<RgbaImage> ReadBitmapRGBA(const std::string& fileName) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error)) return std::nullopt;
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return std::nullopt;
  file.seekg(0, std::ios::end);
  const std::streamoff fileSize = file.tellg();
  file.seekg(0);
  if (fileSize < 0 || !file) return std::nullopt;

  std::array<char, kHeaderBytes> header{};
  if (!file.read(header.data(), header.size())) ReadBeyondEnd();
  if (header[0] != 'B' || header[1] != 'M') return std::nullopt;
  // Offset 30 holds the compression, which must be 0, and offset 28 the bits a pixel, which must
  // be 24.
  if (U32(header, 30) != 0 || U16(header, 28) != 24) return std::nullopt;

  const std::int64_t offset = U32(header, 10);
  // The width and height fields are signed 32-bit values widened to 64 bits, so the products below
  // cannot overflow, even when the height is negated.
  const std::int64_t width = static_cast<std::int32_t>(U32(header, 18));
  const std::int64_t heightField = static_cast<std::int32_t>(U32(header, 22));
  const bool topDown = heightField < 0;
  const std::int64_t height = topDown ? -heightField : heightField;
  if (width <= 0 || height == 0 || width * height > MaxBitmapPixels) return std::nullopt;

  // Rows are padded to whole 4-byte words, the last one included.
  const std::int64_t rowBytes = (3 * width + 3) / 4 * 4;
  // The whole pixel area is checked against the file size before any row is read: a width of 3
  // gives rowBytes (9 + 3) / 4 * 4 = 12.
  if (offset + rowBytes * height > fileSize) ReadBeyondEnd();

  RgbaImage image;
  image.Width = static_cast<std::int32_t>(width);
  image.Height = static_cast<std::int32_t>(height);
  image.Pixels.resize(static_cast<std::size_t>(4 * width * height));
  std::vector<char> line(static_cast<std::size_t>(rowBytes));
  file.seekg(offset);
  for (std::int64_t row = 0; row < height; ++row) {
    if (!file.read(line.data(), rowBytes)) ReadBeyondEnd();
    // A bottom-up file starts with the picture's bottom row.
    const std::int64_t target = topDown ? row : height - 1 - row;
    std::uint8_t* out = image.Pixels.data() + 4 * width * target;
    for (std::int64_t i = 0; i < width; ++i) {
      // The file stores each pixel as blue, green, red, so the bytes are swapped into R, G, B.
      out[4 * i + 0] = static_cast<std::uint8_t>(line[3 * i + 2]);
      out[4 * i + 1] = static_cast<std::uint8_t>(line[3 * i + 1]);
      out[4 * i + 2] = static_cast<std::uint8_t>(line[3 * i]);
      out[4 * i + 3] = 0;
    }
  }
  return image;
}

/*
 * Tests ReadBitmapRGBA on BMP files built in memory: a 54-byte header with chosen width, height,
 * bit depth, compression and pixel offset, then 24-bit rows padded to four bytes, stored bottom-up
 * or top-down. Every pixel's colour follows from its position through ColourAt, so Expected gives
 * the wanted output, RGBA with alpha 0 and the top row first. Files the reader does not handle
 * must give an empty result without an exception, while a file that ends before its pixels must
 * throw "Read beyond end of file". Each test writes numbered files into its own temporary folder,
 * removed again in TearDown.
 */
#include "simulator/model/BitmapReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/text/SystemError.h"

namespace {

namespace fs = std::filesystem;

// Writes v little-endian; the string must already hold both bytes.
void Put16(std::string& s, std::size_t at, std::uint32_t v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}

// Low half first, so the 32 bits land little-endian too.
void Put32(std::string& s, std::size_t at, std::uint32_t v) {
  Put16(s, at, v & 0xFFFF);
  Put16(s, at + 2, v >> 16);
}

// The colour of picture pixel (x, y), y counted from the top, as R, G, B.
struct Rgb {
  std::uint8_t r, g, b;
};
// The casts wrap each channel modulo 256; for example (2, 3) gives red 15, green 35, blue 24.
Rgb ColourAt(int x, int y) {
  return {static_cast<std::uint8_t>(x * 7 + 1), static_cast<std::uint8_t>(y * 11 + 2),
          static_cast<std::uint8_t>(x * 3 + y * 5 + 3)};
}

struct BmpFile {
  std::int32_t width = 1;
  std::int32_t height = 1;  // negative: rows stored top row first
  std::uint16_t bitsPerPixel = 24;
  std::uint32_t compression = 0;
  std::uint32_t offset = 54;  // bytes between the header and it get filler
  // SIZE_MAX stores every row; a smaller count cuts the pixel data short.
  std::size_t rowsStored = SIZE_MAX;  // fewer rows than the height says
};

// A BMP whose pixels are ColourAt, rows padded with filler bytes 0xEE.
std::string Build(const BmpFile& f) {
  // At least 54 bytes of 0xCC, so every header field fits; the bytes from 54 up to the offset stay
  // 0xCC as filler.
  std::string s(std::max<std::size_t>(f.offset, 54), '\xCC');
  s[0] = 'B';
  s[1] = 'M';
  // BMP layout: pixel offset at 10, info header size 40 at 14, width at 18, height at 22, one
  // plane at 26, bit depth at 28, compression at 30; the file size and the rest of the info header
  // are left as 0xCC.
  Put32(s, 10, f.offset);
  Put32(s, 14, 40);
  Put32(s, 18, static_cast<std::uint32_t>(f.width));
  Put32(s, 22, static_cast<std::uint32_t>(f.height));
  Put16(s, 26, 1);
  Put16(s, 28, f.bitsPerPixel);
  Put32(s, 30, f.compression);
  s.resize(f.offset);
  // Negated in 64 bits, so INT32_MIN becomes 2147483648 without overflow.
  const std::int64_t h = f.height < 0 ? -std::int64_t{f.height} : f.height;
  // Rows are always three bytes a pixel, whatever bitsPerPixel says, rounded up to a multiple of
  // 4: width 5 gives 15, stored as 16; a negative width counts as 0.
  const std::size_t rowBytes = (3 * static_cast<std::size_t>(std::max(f.width, 0)) + 3) / 4 * 4;
  for (std::int64_t row = 0; row < h && static_cast<std::size_t>(row) < f.rowsStored; ++row) {
    // A bottom-up file stores the picture's bottom row first, so row 0 holds y = h - 1; a top-down
    // file stores y = row.
    const int y = static_cast<int>(f.height < 0 ? row : h - 1 - row);
    std::string line(rowBytes, '\xEE');
    for (int x = 0; x < f.width; ++x) {
      const Rgb c = ColourAt(x, y);
      // BMP keeps each pixel as blue, green, red.
      line[3 * x] = static_cast<char>(c.b);
      line[3 * x + 1] = static_cast<char>(c.g);
      line[3 * x + 2] = static_cast<char>(c.r);
    }
    s += line;
  }
  return s;
}

std::vector<std::uint8_t> Expected(int width, int height) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgb c = ColourAt(x, y);
      pixels.insert(pixels.end(), {c.r, c.g, c.b, 0});
    }
  return pixels;
}

class BitmapReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "bmpreader-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the pattern ends up naming the created folder.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& bytes) {
    const std::string path = (folder_ / ("f" + std::to_string(++files_) + ".bmp")).string();
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the reader opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path folder_;
  int files_ = 0;
};

TEST_F(BitmapReaderTest, ReadsPaddedRowsIntoRgbaFromTheTopRow) {
  struct Size {
    int width, height;
  };
  // Widths 1 to 5 cover every amount of row filler (3, 2, 1, 0, 3 bytes).
  const Size sizes[] = {{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 1}, {1, 5}, {3, 7}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const auto image = ReadBitmapRGBA(Write(Build({.width = size.width, .height = size.height})));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width, size.width);
    EXPECT_EQ(image->Height, size.height);
    EXPECT_EQ(image->Pixels, Expected(size.width, size.height));
  }
}

TEST_F(BitmapReaderTest, SwapsBlueAndRedAndPutsTheFirstFileRowLast) {
  // 1 wide, 2 high: the file's first row (10, 20, 30) is the picture's bottom.
  std::string bytes = Build({.width = 1, .height = 2});
  // Each one-pixel row takes 4 bytes, so the stored rows begin at 54 and 58; the first row's B, G,
  // R are 10, 20, 30.
  bytes.replace(54, 3, std::string{10, 20, 30});
  bytes.replace(58, 3, std::string{40, 50, 60});
  const auto image = ReadBitmapRGBA(Write(bytes));
  ASSERT_TRUE(image);
  // The top row, the file's second, comes first as red 60, green 50, blue 40.
  EXPECT_EQ(image->Pixels, (std::vector<std::uint8_t>{60, 50, 40, 0, 30, 20, 10, 0}));
}

TEST_F(BitmapReaderTest, ReadsFromThePixelDataOffset) {
  // A longer info header or a colour table before the pixels.
  for (std::uint32_t offset : {54u, 55u, 122u, 138u, 1078u}) {
    // Offsets past 54 leave 0xCC filler in front of the pixels, which the reader must jump over,
    // not read.
    const auto image = ReadBitmapRGBA(Write(Build({.width = 3, .height = 2, .offset = offset})));
    ASSERT_TRUE(image) << offset;
    EXPECT_EQ(image->Pixels, Expected(3, 2)) << offset;
  }
}

// Rows of 8192 bytes and more: there is no fixed line buffer.
TEST_F(BitmapReaderTest, ReadsRowsOfAnyWidth) {
  // 2730 pixels make 8190 bytes, padded to 8192; 2731 make 8193, padded to 8196.
  for (int width : {2730, 2731, 5000}) {
    const auto image = ReadBitmapRGBA(Write(Build({.width = width, .height = 2})));
    ASSERT_TRUE(image) << width;
    EXPECT_EQ(image->Width, width);
    EXPECT_EQ(image->Pixels, Expected(width, 2)) << width;
  }
}

TEST_F(BitmapReaderTest, ReadsTopDownFilesTheRightWayUp) {
  // A negative height marks top-down rows; the picture is still 4 high.
  const auto image = ReadBitmapRGBA(Write(Build({.width = 3, .height = -4})));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width, 3);
  EXPECT_EQ(image->Height, 4);
  EXPECT_EQ(image->Pixels, Expected(3, 4));
}

TEST_F(BitmapReaderTest, RefusesWhatItDoesNotReadWithoutAnError) {
  struct Case {
    const char* what;
    BmpFile file;
  };
  // 16385 x 16384 is one column over 16384 x 16384, which the next test reads as a valid header.
  const Case cases[] = {
      {"monochrome", {.bitsPerPixel = 1}},
      {"256 colours", {.bitsPerPixel = 8}},
      {"16 bits", {.bitsPerPixel = 16}},
      {"32 bits", {.bitsPerPixel = 32}},
      {"RLE8", {.bitsPerPixel = 8, .compression = 1}},
      {"24 bits with RLE8 set", {.compression = 1}},
      {"bit fields", {.compression = 3}},
      {"zero width", {.width = 0}},
      {"negative width", {.width = -3}},
      {"zero height", {.height = 0}},
      {"0x7fffffff wide", {.width = 0x7fffffff}},
      {"0x7fffffff high", {.height = 0x7fffffff}},
      {"0x7fffffff both", {.width = 0x7fffffff, .height = 0x7fffffff}},
      {"most negative height", {.height = INT32_MIN}},
      {"just over the pixel limit", {.width = 16385, .height = 16384}},
      {"just over the pixel limit, top-down", {.width = 16384, .height = -16385}},
  };
  for (const Case& c : cases) {
    BmpFile header = c.file;
    // Two rows where they are small, so that a wrong acceptance shows as an
    // image, not as an error.
    header.rowsStored = header.width <= 16385 ? 2 : 0;
    // Refusal is an empty result; any exception fails the test here.
    EXPECT_FALSE(ReadBitmapRGBA(Write(Build(header)))) << c.what;
  }
  std::string notBmp = Build({.width = 2, .height = 2});
  notBmp[1] = 'A';
  EXPECT_FALSE(ReadBitmapRGBA(Write(notBmp))) << "no signature";
  EXPECT_FALSE(ReadBitmapRGBA((folder_ / "missing.bmp").string())) << "missing file";
  // A folder given as the path is refused the same quiet way.
  EXPECT_FALSE(ReadBitmapRGBA(folder_.string())) << "a folder";
}

TEST_F(BitmapReaderTest, FileEndingTooEarlyIsReadBeyondEndOfFile) {
  const std::string whole = Build({.width = 3, .height = 4});
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string offsetPastEnd = whole;
  // The pixel offset equals the file's size, so no pixel bytes follow it.
  Put32(offsetPastEnd, 10, static_cast<std::uint32_t>(whole.size()));
  std::string farOffset = whole;
  Put32(farOffset, 10, 0xFFFFFFFF);
  // With width 3 a row is 9 bytes plus 3 of filler, so cutting 3 bytes loses only the last row's
  // filler and cutting 12 loses that whole row; the huge row is 131071 pixels, 393216 bytes, none
  // of them stored.
  const Case cases[] = {
      {"empty file", ""},
      {"signature only", "BM"},
      {"50 header bytes", whole.substr(0, 50)},
      {"header only", whole.substr(0, 54)},
      {"last row without its filler", whole.substr(0, whole.size() - 3)},
      {"last row missing", whole.substr(0, whole.size() - 12)},
      {"two rows of four", Build({.width = 3, .height = 4, .rowsStored = 2})},
      {"top-down, rows missing", Build({.width = 3, .height = -4, .rowsStored = 3})},
      {"offset at the end", offsetPastEnd},
      {"offset 0xFFFFFFFF", farOffset},
      {"largest picture, no rows", Build({.width = 16384, .height = 16384, .rowsStored = 1})},
      {"one huge row", Build({.width = 0x7fffffff / 16384, .height = 1, .rowsStored = 0})},
  };
  for (const Case& c : cases) {
    // Returning, even with an empty result, is a failure: each case must throw SystemError with
    // exactly this text.
    try {
      ReadBitmapRGBA(Write(c.bytes));
      ADD_FAILURE() << c.what << ": no error";
    } catch (const SystemError& e) {
      EXPECT_STREQ(e.what(), "Read beyond end of file") << c.what;
    }
  }
}

}  // namespace

/*
 * Checks that the 24-bit bitmap writer's output reads back to the same pixels, carries the
 * expected header fields and bottom-up B, G, R layout, and raises SystemError without leaving a
 * file when the target folder is absent. Each test works in its own temporary folder, created in
 * SetUp and removed in TearDown.
 */
#include "simulator/model/BitmapWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/text/SystemError.h"
#include "simulator/model/BitmapReader.h"

namespace {

namespace fs = std::filesystem;

class BitmapWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the run's random seed and the test's name, so different tests never
    // share a folder; remove_all first clears anything left by an earlier run with the same name.
    folder_ = fs::temp_directory_path() /
              ("bmpwriter-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

// Each channel mixes x and y with different factors, so swapped rows, columns or channels show up
// as wrong values; the casts wrap, e.g. x = 40 gives 40 * 7 + 1 = 281, stored as 25.
RgbImage Pattern(int width, int height) {
  RgbImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = image.At(x, y);
      p[0] = static_cast<std::uint8_t>(x * 7 + 1);
      p[1] = static_cast<std::uint8_t>(y * 11 + 2);
      p[2] = static_cast<std::uint8_t>(x * 3 + y * 5 + 3);
    }
  return image;
}

// Widths 1 to 4 cover every row padding; the reader gives the same pixels back.
TEST_F(BitmapWriterTest, ReadsBackTheSamePixelsForEveryRowPadding) {
  for (int width : {1, 2, 3, 4, 5, 33}) {
    SCOPED_TRACE(width);
    const RgbImage image = Pattern(width, 3);
    const std::string path = (folder_ / "p.bmp").string();
    SaveBitmap24(path, image);
    const auto back = ReadBitmapRGBA(path);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->Width, width);
    ASSERT_EQ(back->Height, 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c)
          ASSERT_EQ(back->Pixels[(y * width + x) * 4 + c], image.At(x, y)[c]) << x << "," << y;
    // A 54-byte header plus three rows, each padded to a multiple of 4 bytes: width 5 gives 15
    // bytes, (15 + 3) / 4 * 4 = 16, so 54 + 3 * 16 = 102.
    EXPECT_EQ(fs::file_size(path), 54u + 3u * ((3u * width + 3) / 4 * 4));
  }
}

TEST_F(BitmapWriterTest, HeaderNamesItsSizesAndDepth) {
  const std::string bytes = EncodeBitmap24(Pattern(3, 2));
  // Three pixels take 9 bytes, padded to 12 per row; two rows give 54 + 24 = 78, the file size
  // expected at byte 2.
  ASSERT_EQ(bytes.size(), 54u + 2 * 12);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 78);  // file size
  EXPECT_EQ(static_cast<unsigned char>(bytes[10]), 54);  // pixel offset
  EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);  // bits a pixel
  EXPECT_EQ(static_cast<unsigned char>(bytes[22]), 2);  // positive height: bottom-up
  // First stored pixel is the bottom-left one, as B, G, R.
  const RgbImage image = Pattern(3, 2);
  // With a positive height the first stored row is y = 1, so byte 54 holds the pixel's channel 2
  // and byte 56 its channel 0.
  EXPECT_EQ(static_cast<unsigned char>(bytes[54]), image.At(0, 1)[2]);
  EXPECT_EQ(static_cast<unsigned char>(bytes[56]), image.At(0, 1)[0]);
}

TEST_F(BitmapWriterTest, MissingFolderRaisesAndLeavesNoFile) {
  const std::string path = (folder_ / "absent" / "p.bmp").string();
  try {
    SaveBitmap24(path, Pattern(2, 2));
    FAIL() << "no error";
  } catch (const SystemError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path);
  }
  // A failed save must not leave even a partial file behind.
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace

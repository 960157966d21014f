/*
 * Tests the JPEG writer by decoding its output with libjpeg's own decoder, apart from the writer's
 * settings: size, three components, a baseline frame header and a small colour error. Further
 * tests check that quality is clamped to 1..100 and that file size and fidelity rise with it, that
 * libjpeg's refusals come back as SystemError carrying the library's text, and that saving writes
 * exactly the encoded bytes or fails cleanly when the folder is missing.
 */
#include "simulator/capture/JpegWriter.h"

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>
#include <filesystem>

#include "common/files/Files.h"
#include "common/text/SystemError.h"
#include "tests/simulator/capture/CapturePictures.h"

namespace {

using capture::EncodeJpeg;
using capture::SaveJpeg;
using capture_test::ShadedPicture;

struct DecodedJpeg {
  bool Ok = false;
  int Width = 0, Height = 0, Components = 0;
  // Progressive starts true, so a decode that never reads the header fails the baseline check.
  bool Progressive = true;
  RgbImage Picture;
};

struct DecodeErrors {
  // The manager must stay the first member: JumpBack casts the decoder's error pointer, which
  // points at it, back to the whole struct.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Replaces libjpeg's error exit, which would end the process, with a jump back to the setjmp in
// DecodeInto.
void JumpBack(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<DecodeErrors*>(cinfo->err)->jump, 1); }

// libjpeg's own decoder, independent of the writer's settings.
bool DecodeInto(const std::string& bytes, DecodedJpeg& out) {
  jpeg_decompress_struct cinfo;
  DecodeErrors errors;
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpBack;
  // setjmp returns nonzero only when JumpBack jumps here after a libjpeg error; the decoder is
  // destroyed and the decode reported as failed.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&cinfo, TRUE);
  out.Progressive = cinfo.progressive_mode;
  out.Components = cinfo.num_components;
  // RGB output is asked for whatever colour space the file holds; it must be set before
  // jpeg_start_decompress.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  out.Width = static_cast<int>(cinfo.output_width);
  out.Height = static_cast<int>(cinfo.output_height);
  out.Picture = RgbImage(out.Width, out.Height);
  while (cinfo.output_scanline < cinfo.output_height) {
    // Each scanline is decoded straight into its row of the picture, one row per call.
    JSAMPROW row = out.Picture.At(0, static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

DecodedJpeg Decode(const std::string& bytes) {
  DecodedJpeg out;
  out.Ok = DecodeInto(bytes, out);
  return out;
}

// Mean absolute difference per byte of two equally sized images; the bytes are promoted to int, so
// the difference can go below zero before abs.
double MeanChannelError(const RgbImage& a, const RgbImage& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.Pixels.size(); ++i) sum += std::abs(a.Pixels[i] - b.Pixels[i]);
  return sum / static_cast<double>(a.Pixels.size());
}

// Looks for 0xFF followed by the marker byte; in entropy-coded data a 0xFF is followed by a
// stuffed 0x00, so a match is a real marker.
bool HasMarker(const std::string& bytes, unsigned char marker) {
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
    if (static_cast<unsigned char>(bytes[i]) == 0xFF && static_cast<unsigned char>(bytes[i + 1]) == marker)
      return true;
  return false;
}

// Odd sizes cover partial blocks and partial subsampled rows.
TEST(JpegWriterTest, DecodesToTheSameSizeAndColoursAsBaselineJpeg) {
  // 17 x 9 leaves partial 8 x 8 blocks at the right and bottom edges.
  struct Case { int width, height; } cases[] = {{1, 1}, {17, 9}, {160, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const RgbImage picture = ShadedPicture(c.width, c.height);
    const std::string bytes = EncodeJpeg(picture, 95);
    const DecodedJpeg back = Decode(bytes);
    ASSERT_TRUE(back.Ok);
    EXPECT_EQ(back.Width, c.width);
    EXPECT_EQ(back.Height, c.height);
    EXPECT_EQ(back.Components, 3);
    EXPECT_FALSE(back.Progressive);
    EXPECT_TRUE(HasMarker(bytes, 0xC0)) << "baseline frame header";
    EXPECT_FALSE(HasMarker(bytes, 0xC2)) << "progressive frame header";
    EXPECT_LT(MeanChannelError(back.Picture, picture), 6.0);
  }
}

// Quality 0 is libjpeg's 1; beyond 100 is 100; between, size and fidelity grow.
TEST(JpegWriterTest, FileSizeAndFidelityFollowTheQuality) {
  const RgbImage picture = ShadedPicture(200, 150, 3);
  // Qualities at or below 0 encode like 1, and those above 100 like 100.
  EXPECT_EQ(EncodeJpeg(picture, 0), EncodeJpeg(picture, 1));
  EXPECT_EQ(EncodeJpeg(picture, -5), EncodeJpeg(picture, 1));
  EXPECT_EQ(EncodeJpeg(picture, 250), EncodeJpeg(picture, 100));
  std::size_t lastSize = 0;
  double lastError = 1e9;
  // Each quality must give a larger file and a smaller mean error than the one before it.
  for (int quality : {1, 20, 50, 80, 100}) {
    SCOPED_TRACE(quality);
    const std::string bytes = EncodeJpeg(picture, quality);
    const DecodedJpeg back = Decode(bytes);
    ASSERT_TRUE(back.Ok);
    EXPECT_GT(bytes.size(), lastSize);
    const double error = MeanChannelError(back.Picture, picture);
    EXPECT_LT(error, lastError);
    lastSize = bytes.size();
    lastError = error;
  }
}

// libjpeg's error exit would end the process; here it is an error with its text.
TEST(JpegWriterTest, LibraryRefusalBecomesAnError) {
  // One pixel beyond libjpeg's largest dimension of 65500; the message checked is the library's
  // own.
  const RgbImage tooWide(65501, 1);
  try {
    EncodeJpeg(tooWide, 80);
    FAIL() << "no error";
  } catch (const SystemError& e) {
    EXPECT_EQ(std::string(e.what()), "Maximum supported image dimension is 65500 pixels");
  }
  // An empty picture is refused too.
  EXPECT_THROW(EncodeJpeg(RgbImage(), 80), SystemError);
  // The library is usable again afterwards.
  EXPECT_TRUE(Decode(EncodeJpeg(ShadedPicture(8, 8), 80)).Ok);
}

class JpegFileTest : public capture_test::CaptureFolderTest {};

TEST_F(JpegFileTest, SavesTheEncodedBytes) {
  const RgbImage picture = ShadedPicture(40, 30);
  const std::string path = PathOf("Picture1.25.jpg");
  SaveJpeg(path, picture, 80);
  EXPECT_EQ(files::ReadFileBytes(path), EncodeJpeg(picture, 80));
}

TEST_F(JpegFileTest, MissingFolderRaisesAndLeavesNoFile) {
  // The subfolder is never created, so the file cannot be opened.
  const std::string path = PathOf("absent/Picture1.jpg");
  try {
    SaveJpeg(path, ShadedPicture(4, 4), 80);
    FAIL() << "no error";
  } catch (const SystemError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path);
  }
  EXPECT_TRUE(FileNames().empty());
}

}  // namespace

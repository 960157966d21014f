/*
 * Tests the GIF encoder by encoding pictures, as one frame or as an animation, and reading them
 * back with DecodeGif, checking version, screen size, colour tables, extension records and exact
 * pixels. The animation tests also check the bytes themselves: a saved animation is the screen
 * header, one loop extension, one control extension per frame, each frame's image block as the
 * one-frame encoding made it, and the trailer. The file tests save into the CaptureFolderTest
 * folder, compare with the in-memory encoding, and check that a missing folder throws and leaves
 * nothing behind.
 */
#include "simulator/capture/GifWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/files/Files.h"
#include "common/text/SystemError.h"
#include "tests/simulator/capture/CapturePictures.h"
#include "tests/simulator/capture/GifReading.h"

namespace {

using capture::EncodeSingleFrameGif;
using capture::GifAnimation;
using capture_test::BandedPicture;
using capture_test::DecodeGif;
using capture_test::DecodedGif;
using capture_test::DistinctColours;
using capture_test::ShadedPicture;

// Sizes are asserted first so the loops never index outside got; an ASSERT here returns only from
// this helper, so each caller goes on after a mismatch.
void ExpectSamePixels(const RgbImage& got, const RgbImage& want) {
  ASSERT_EQ(got.Width, want.Width);
  ASSERT_EQ(got.Height, want.Height);
  for (int y = 0; y < want.Height; ++y)
    for (int x = 0; x < want.Width; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(got.At(x, y)[c], want.At(x, y)[c]) << x << "," << y << " channel " << c;
}

// A picture of 236 flat colours, static ones among them, comes back exactly.
TEST(SingleFrameGifTest, KeepsUpTo236FlatColoursExactly) {
  // The 234 generated colours and the two fixed ones make the 236 distinct colours of the test's
  // name.
  std::vector<capture::PaletteColour> colours = DistinctColours(234);
  colours.push_back({255, 255, 255});
  colours.push_back({128, 0, 128});
  const RgbImage picture = BandedPicture(colours, 3, 5);
  const DecodedGif gif = DecodeGif(EncodeSingleFrameGif(picture));
  ASSERT_EQ(gif.Problem, "");
  EXPECT_EQ(gif.Version, "GIF89a");
  EXPECT_EQ(gif.ScreenWidth, picture.Width);
  EXPECT_EQ(gif.ScreenHeight, 5);
  // The table belongs to the frame, not the screen, and 236 colours fill a 256-entry table.
  EXPECT_FALSE(gif.HasGlobalColourTable);
  ASSERT_EQ(gif.Frames.size(), 1u);
  const auto& frame = gif.Frames[0];
  // A one-frame file has no loop or control extension before its image.
  EXPECT_EQ(frame.ExtensionCount, 0);
  EXPECT_EQ(frame.ColourCount, 256);
  ExpectSamePixels(frame.Picture, picture);
}

// Small palettes still give a power-of-two table; 1 x 1 is a valid file.
TEST(SingleFrameGifTest, SizesAndTablesOfSmallPictures) {
  // The step from 12 to 13 colours is where the expected table doubles from 32 to 64 entries; one
  // colour still gets 32.
  struct Case { RgbImage picture; int tableSize; } cases[] = {
      {BandedPicture(DistinctColours(1), 1, 1), 32},
      {BandedPicture(DistinctColours(12), 1, 1), 32},
      {BandedPicture(DistinctColours(13), 2, 7), 64},
      {ShadedPicture(33, 17), 256},
  };
  for (const Case& c : cases) {
    // The trace labels a failing case by its picture's width.
    SCOPED_TRACE(c.picture.Width);
    const DecodedGif gif = DecodeGif(EncodeSingleFrameGif(c.picture));
    ASSERT_EQ(gif.Problem, "");
    ASSERT_EQ(gif.Frames.size(), 1u);
    EXPECT_EQ(gif.Frames[0].ColourCount, c.tableSize);
    EXPECT_EQ(gif.Frames[0].Width, c.picture.Width);
    EXPECT_EQ(gif.Frames[0].Height, c.picture.Height);
  }
}

TEST(SingleFrameGifTest, RefusesPicturesAGifCannotHold) {
  try {
    // The empty picture's message is checked word for word; a 65536-wide picture is refused
    // because a GIF stores widths in 16 bits, at most 65535.
    EncodeSingleFrameGif(RgbImage());
    FAIL() << "no error";
  } catch (const SystemError& e) {
    EXPECT_EQ(std::string(e.what()), "GIF: the picture is empty");
  }
  EXPECT_THROW(EncodeSingleFrameGif(RgbImage(65536, 1)), SystemError);
}

TEST(GifAnimationTest, FramesCarryLoopAndControlExtensionsAndTheirDelays) {
  GifAnimation animation;
  const int delays[] = {3, 10, 100, 0};
  std::vector<RgbImage> pictures;
  for (int i = 0; i < 4; ++i) {
    // The frames hold 20, 70, 120 and 170 colours, so every frame gets its own table.
    pictures.push_back(BandedPicture(DistinctColours(20 + 50 * i), 2, 6));
    animation.AddFrame(pictures.back(), delays[i]);
  }
  ASSERT_EQ(animation.FrameCount(), 4);
  const DecodedGif gif = DecodeGif(animation.Encode());
  ASSERT_EQ(gif.Problem, "");
  EXPECT_EQ(gif.Version, "GIF89a");
  ASSERT_EQ(gif.Frames.size(), 4u);
  EXPECT_EQ(gif.ScreenWidth, pictures.back().Width);  // the widest frame
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const auto& f = gif.Frames[static_cast<std::size_t>(i)];
    // Only the first frame is preceded by the loop extension, with loop count 0, and it comes
    // before that frame's control extension.
    EXPECT_EQ(f.HasLoopExtension, i == 0);
    if (i == 0) {
      EXPECT_EQ(f.LoopCount, 0);
      EXPECT_TRUE(f.LoopBeforeControl);
      EXPECT_EQ(f.ExtensionCount, 3);  // loop, its sub-block, control
    } else {
      EXPECT_EQ(f.ExtensionCount, 1);
    }
    ASSERT_TRUE(f.HasControl);
    EXPECT_EQ(f.Delay, delays[i]);
    EXPECT_EQ(f.Disposal, 0);
    // -1, not the reader's starting -2, is expected here, next to HasControl being true.
    EXPECT_EQ(f.TransparentIndex, -1);
    EXPECT_FALSE(f.UserInput);
    EXPECT_GT(f.ColourCount, 0);
    EXPECT_LE(f.ColourCount, 256);
    EXPECT_EQ(f.Left, 0);
    EXPECT_EQ(f.Top, 0);
    ExpectSamePixels(f.Picture, pictures[static_cast<std::size_t>(i)]);
  }
}

// Each frame keeps just what it adds to the file, and a save splices the kept
// bytes: the file is the one-frame encodings' image blocks with extensions.
TEST(GifAnimationTest, KeepsEachFrameEncodedOnce) {
  GifAnimation animation;
  std::size_t imageBytes = 0;
  std::vector<std::string> singles;
  for (int i = 0; i < 3; ++i) {
    const RgbImage picture = ShadedPicture(60, 40, i);
    singles.push_back(EncodeSingleFrameGif(picture));
    // After each AddFrame the kept total equals the sum of the one-frame files' image blocks, so
    // nothing else is stored per frame.
    imageBytes += singles.back().size() - 14;  // header 6, screen 7, trailer 1
    animation.AddFrame(picture, 5);
    EXPECT_EQ(animation.KeptBytes(), imageBytes);
  }
  const std::string file = animation.Encode();
  // Worked for 3 frames: 13 bytes of header and screen, 19 of loop extension, 8 of control
  // extension per frame (24), the kept image bytes, and the 1-byte trailer.
  EXPECT_EQ(file.size(), 13 + 19 + 3 * 8 + imageBytes + 1);
  for (const std::string& single : singles)
    EXPECT_NE(file.find(single.substr(13, single.size() - 14)), std::string::npos);
  // A second Encode gives the same bytes as the first.
  EXPECT_EQ(animation.Encode(), file);
}

// A frame encoded once serves the one-frame file and the animation alike.
TEST(GifAnimationTest, AnEncodedFrameServesBothFiles) {
  const RgbImage first = ShadedPicture(50, 30, 1), second = ShadedPicture(40, 35, 2);
  // A GifFrame encoded once gives the same one-frame file as EncodeSingleFrameGif and, added to an
  // animation, the same bytes as adding its picture.
  const capture::GifFrame frame(first);
  EXPECT_EQ(frame.SingleFrameFile(), EncodeSingleFrameGif(first));
  GifAnimation byPicture, byFrame;
  byPicture.AddFrame(first, 4);
  byPicture.AddFrame(second, 6);
  byFrame.AddFrame(frame, 4);
  byFrame.AddFrame(capture::GifFrame(second), 6);
  EXPECT_EQ(byFrame.Encode(), byPicture.Encode());
  const DecodedGif gif = DecodeGif(byFrame.Encode());
  ASSERT_EQ(gif.Problem, "");
  // The screen takes each dimension's maximum separately: width 50 from the first frame (50 x 30),
  // height 35 from the second (40 x 35).
  EXPECT_EQ(gif.ScreenWidth, 50);  // the widest frame
  EXPECT_EQ(gif.ScreenHeight, 35);  // the highest
}

TEST(GifAnimationTest, DelaysOutsideTheFieldAreClampedAndBadFramesLeaveItUnchanged) {
  GifAnimation animation;
  // Delays are clamped into the 16-bit field: -7 becomes 0 and 70000 becomes 65535.
  animation.AddFrame(ShadedPicture(4, 4), -7);
  animation.AddFrame(ShadedPicture(4, 4), 70000);
  EXPECT_THROW(animation.AddFrame(RgbImage(), 3), SystemError);
  // A frame 70000 pixels wide does not fit the 16-bit width; neither refused frame is added, so
  // two frames remain.
  EXPECT_THROW(animation.AddFrame(RgbImage(70000, 1), 3), SystemError);
  const DecodedGif gif = DecodeGif(animation.Encode());
  ASSERT_EQ(gif.Problem, "");
  ASSERT_EQ(gif.Frames.size(), 2u);
  EXPECT_EQ(gif.Frames[0].Delay, 0);
  EXPECT_EQ(gif.Frames[1].Delay, 65535);
  // The screen stays 4 wide, so the refused wide frame did not widen it.
  EXPECT_EQ(gif.ScreenWidth, 4);
}

TEST(GifAnimationTest, WithoutFramesIsAFileWithoutImages) {
  const std::string file = GifAnimation().Encode();
  EXPECT_EQ(file.substr(0, 6), "GIF89a");
  // 14 bytes are the 6-byte header, the 7-byte screen and the ';' trailer, with no loop extension
  // when there are no frames.
  EXPECT_EQ(file.size(), 14u);
  EXPECT_EQ(file.back(), ';');
}

class GifFileTest : public capture_test::CaptureFolderTest {};

TEST_F(GifFileTest, SavesTheEncodedBytes) {
  const RgbImage picture = ShadedPicture(30, 20);
  capture::SaveSingleFrameGif(PathOf("Pict1.GIF"), picture);
  EXPECT_EQ(files::ReadFileBytes(PathOf("Pict1.GIF")), EncodeSingleFrameGif(picture));
  GifAnimation animation;
  animation.AddFrame(picture, 3);
  animation.Save(PathOf("Plant.gif"));
  EXPECT_EQ(files::ReadFileBytes(PathOf("Plant.gif")), animation.Encode());
}

TEST_F(GifFileTest, MissingFolderRaisesAndLeavesNoFile) {
  GifAnimation animation;
  animation.AddFrame(ShadedPicture(8, 8), 3);
  // Both paths lie in a subfolder that is never created, so neither file can be opened.
  const std::string one = PathOf("absent/Pict1.GIF"), many = PathOf("absent/PlantTmp.gif");
  struct Case { std::string path; std::function<void()> save; } cases[] = {
      {one, [&] { capture::SaveSingleFrameGif(one, ShadedPicture(8, 8)); }},
      {many, [&] { animation.Save(many); }},
  };
  for (const Case& c : cases) {
    try {
      c.save();
      // ADD_FAILURE rather than FAIL, so the other case still runs.
      ADD_FAILURE() << "no error for " << c.path;
    } catch (const SystemError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot create file " + c.path);
    }
  }
  // Neither failed save left anything in the folder.
  EXPECT_TRUE(FileNames().empty());
}

}  // namespace

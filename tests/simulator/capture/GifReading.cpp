/*
 * Decodes a GIF held in a string with giflib, feeding the bytes through a custom read callback.
 * DecodeGif opens and slurps the whole file, then records the screen size and whether there is a
 * global colour table. It then asks ReadFrame for each image's placement, its control and looping
 * extensions, and its pixels as RGB. Any open or read failure leaves only the version header and
 * giflib's error text in Problem.
 */
#include "tests/simulator/capture/GifReading.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace capture_test {
namespace {

struct Source {
  // Points at the caller's string, which must outlive the decoder; at is the read position.
  const std::string* bytes;
  std::size_t at = 0;
};

int ReadFromString(GifFileType* gif, GifByteType* out, int length) {
  auto* src = static_cast<Source*>(gif->UserData);
  // at never exceeds the size, so the subtraction cannot wrap. Near the end the read is cut short:
  // 4 bytes left of a 10-byte request copies 4.
  const std::size_t n = std::min(static_cast<std::size_t>(length), src->bytes->size() - src->at);
  std::memcpy(out, src->bytes->data() + src->at, n);
  src->at += n;
  return static_cast<int>(n);
}

// The frame's local colour table is used if present, otherwise the global one.
DecodedFrame ReadFrame(GifFileType* gif, int index) {
  const SavedImage& saved = gif->SavedImages[index];
  DecodedFrame f;
  f.Left = saved.ImageDesc.Left;
  f.Top = saved.ImageDesc.Top;
  f.Width = saved.ImageDesc.Width;
  f.Height = saved.ImageDesc.Height;
  const ColorMapObject* map = saved.ImageDesc.ColorMap;
  f.ColourCount = map != nullptr ? map->ColorCount : 0;
  f.ExtensionCount = saved.ExtensionBlockCount;
  int controlAt = -1, loopAt = -1;
  for (int e = 0; e < saved.ExtensionBlockCount; ++e) {
    const ExtensionBlock& block = saved.ExtensionBlocks[e];
    // A NETSCAPE2.0 application block marks looping. Its next block, if a continuation with
    // sub-block id 1, holds the loop count low byte first, so bytes 1, 5, 0 give 5.
    if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
        std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0) {
      f.HasLoopExtension = true;
      loopAt = e;
      if (e + 1 < saved.ExtensionBlockCount) {
        const ExtensionBlock& sub = saved.ExtensionBlocks[e + 1];
        if (sub.Function == CONTINUE_EXT_FUNC_CODE && sub.ByteCount == 3 && sub.Bytes[0] == 1)
          f.LoopCount = sub.Bytes[1] | sub.Bytes[2] << 8;
      }
    }
    if (block.Function == GRAPHICS_EXT_FUNC_CODE) {
      GraphicsControlBlock control{};
      // Only a graphics control block that giflib parses successfully sets HasControl; a later one
      // overwrites an earlier one's values.
      if (DGifExtensionToGCB(block.ByteCount, block.Bytes, &control) == GIF_OK) {
        f.HasControl = true;
        controlAt = e;
        f.Delay = control.DelayTime;
        f.Disposal = control.DisposalMode;
        f.TransparentIndex = control.TransparentColor;
        f.UserInput = control.UserInputFlag;
      }
    }
  }
  // True only when both blocks were found and the loop block comes first.
  f.LoopBeforeControl = loopAt >= 0 && controlAt > loopAt;
  if (map == nullptr) map = gif->SColorMap;
  f.Picture = RgbImage(f.Width, f.Height);
  if (map != nullptr && saved.RasterBits != nullptr)
    for (int y = 0; y < f.Height; ++y)
      for (int x = 0; x < f.Width; ++x) {
        const int i = saved.RasterBits[y * f.Width + x];
        // Indices beyond the table are painted black rather than read out of range.
        const GifColorType c = i < map->ColorCount ? map->Colors[i] : GifColorType{0, 0, 0};
        std::uint8_t* p = f.Picture.At(x, y);
        p[0] = c.Red;
        p[1] = c.Green;
        p[2] = c.Blue;
      }
  return f;
}

}  // namespace

DecodedGif DecodeGif(const std::string& bytes) {
  DecodedGif result;
  // The six header bytes are kept even when decoding fails.
  if (bytes.size() >= 6) result.Version = bytes.substr(0, 6);
  Source src{&bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&src, ReadFromString, &error);
  if (gif == nullptr) {
    result.Problem = GifErrorString(error);
    return result;
  }
  if (DGifSlurp(gif) != GIF_OK) {
    result.Problem = GifErrorString(gif->Error);
  } else {
    result.ScreenWidth = gif->SWidth;
    result.ScreenHeight = gif->SHeight;
    result.HasGlobalColourTable = gif->SColorMap != nullptr;
    for (int i = 0; i < gif->ImageCount; ++i) result.Frames.push_back(ReadFrame(gif, i));
  }
  // The file is closed on both paths, after all frame data has been copied out.
  DGifCloseFile(gif, &error);
  return result;
}

}  // namespace capture_test

/*
 * Turns RGB pictures into GIF bytes by checking them, reducing their colours and passing the
 * indexed frame to the GIF stream encoder. A GifFrame keeps only its image blocks, which a
 * single-frame file or an animation wraps with a file start and a trailer. GifAnimation grows its
 * screen to the widest and highest frame added, and puts a graphic control extension before each
 * frame's blocks.
 */
#include "simulator/capture/GifWriter.h"

#include <algorithm>

#include "common/files/Files.h"
#include "simulator/capture/ColourReduction.h"
#include "simulator/capture/GifStream.h"
#include "simulator/capture/PictureCheck.h"

namespace capture {

std::string EncodeSingleFrameGif(const RgbImage& image) {
  RequirePixels(image, "GIF");
  return EncodeGifFile(ReduceColours(image));
}

void SaveSingleFrameGif(const std::string& path, const RgbImage& image) {
  files::WriteFileReplacing(path, EncodeSingleFrameGif(image));
}

// Width and height are copied from the picture, so a frame whose encoding throws is never built.
GifFrame::GifFrame(const RgbImage& image)
    : width_(image.Width), height_(image.Height), blocks_(ImageBlocksOf(EncodeSingleFrameGif(image))) {}

std::string GifFrame::SingleFrameFile() const {
  std::string file = GifFileStart(width_, height_, false);
  file.reserve(file.size() + blocks_.size() + 1);
  file += blocks_;
  file.push_back(kGifTrailer);
  return file;
}

void GifAnimation::AddFrame(const RgbImage& image, int delayHundredths) {
  AddFrame(GifFrame(image), delayHundredths);
}

void GifAnimation::AddFrame(GifFrame frame, int delayHundredths) {
  // Delays are clamped before the cast to 16 bits, so -5 becomes 0 and 70000 becomes 65535.
  const auto delay = static_cast<std::uint16_t>(std::clamp(delayHundredths, 0, 65535));
  // The first frame replaces the 1 x 1 default screen rather than growing from it, so a first
  // frame of 3 x 2 gives a 3 x 2 screen.
  if (frames_.empty()) {
    width_ = frame.Width();
    height_ = frame.Height();
  } else {
    width_ = std::max(width_, frame.Width());
    height_ = std::max(height_, frame.Height());
  }
  frames_.push_back(Shown{std::move(frame), delay});
}

std::size_t GifAnimation::KeptBytes() const {
  std::size_t bytes = 0;
  for (const Shown& f : frames_) bytes += f.Frame.ImageBlocks().size();
  return bytes;
}

std::string GifAnimation::Encode() const {
  // Looping is asked for only when there are frames, so an empty animation is a header, a 1 x 1
  // screen and the trailer.
  std::string file = GifFileStart(width_, height_, !frames_.empty());
  // Eight bytes a frame cover its graphic control extension, the standard size of that block, and
  // one more covers the trailer.
  file.reserve(file.size() + KeptBytes() + frames_.size() * 8 + 1);
  for (const Shown& f : frames_) {
    file += GraphicControlExtension(f.Delay);
    file += f.Frame.ImageBlocks();
  }
  file.push_back(kGifTrailer);
  return file;
}

void GifAnimation::Save(const std::string& path) const {
  files::WriteFileReplacing(path, Encode());
}

}  // namespace capture

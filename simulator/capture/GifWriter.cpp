#include "simulator/capture/GifWriter.h"

#include <algorithm>

#include "common/files/Files.h"
#include "simulator/capture/ColourReduction.h"
#include "simulator/capture/GifStream.h"
#include "simulator/capture/PictureCheck.h"

namespace capture {
namespace {

std::string EncodeFrameFile(const RgbImage& image) {
  RequirePixels(image, "GIF");
  return EncodeGifFile(ReduceColours(image));
}

}  // namespace

std::string EncodeSingleFrameGif(const RgbImage& image) { return EncodeFrameFile(image); }

void SaveSingleFrameGif(const std::string& path, const RgbImage& image) {
  files::WriteFileReplacing(path, EncodeSingleFrameGif(image));
}

void GifAnimation::AddFrame(const RgbImage& image, int delayHundredths) {
  EncodedFrame frame;
  frame.Delay = static_cast<std::uint16_t>(std::clamp(delayHundredths, 0, 65535));
  frame.Blocks = ImageBlocksOf(EncodeFrameFile(image));
  frame.Blocks.shrink_to_fit();
  if (frames_.empty()) {
    width_ = image.Width;
    height_ = image.Height;
  } else {
    width_ = std::max(width_, image.Width);
    height_ = std::max(height_, image.Height);
  }
  frames_.push_back(std::move(frame));
}

std::size_t GifAnimation::KeptBytes() const {
  std::size_t bytes = 0;
  for (const EncodedFrame& f : frames_) bytes += f.Blocks.size();
  return bytes;
}

std::string GifAnimation::Encode() const {
  std::string file = GifFileStart(width_, height_, !frames_.empty());
  file.reserve(file.size() + KeptBytes() + frames_.size() * 8 + 1);
  for (const EncodedFrame& f : frames_) {
    file += GraphicControlExtension(f.Delay);
    file += f.Blocks;
  }
  file.push_back(kGifTrailer);
  return file;
}

void GifAnimation::Save(const std::string& path) const {
  files::WriteFileReplacing(path, Encode());
}

}  // namespace capture

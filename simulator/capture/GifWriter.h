#pragma once
// GIF files of captured frames, on giflib: a file of one frame, and the
// looping animation assembled frame by frame during a capture.
//
// Every frame is colour-reduced on its own (ReduceColours: at most 236
// optimised colours plus the 20 static ones, nearest colour, no dithering)
// and carries its own colour table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "simulator/model/RgbImage.h"

namespace capture {

// A GIF89a file holding the picture as its only frame, without extensions.
// Throws SystemError "GIF: the picture is empty" for a picture without pixels
// and a "GIF: ..." text for one wider or higher than 65535 pixels.
std::string EncodeSingleFrameGif(const RgbImage& image);

// Encodes, then replaces the file whole or not at all; throws SystemError
// "Cannot create file <path>" when it cannot be written.
void SaveSingleFrameGif(const std::string& path, const RgbImage& image);

// One picture reduced and encoded, ready to be written alone and added to an
// animation without being reduced again (a capture in GIF format writes both).
class GifFrame {
 public:
  // Throws as EncodeSingleFrameGif does.
  explicit GifFrame(const RgbImage& image);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Image descriptor, colour table and image data: what the frame adds to a file.
  const std::string& ImageBlocks() const { return blocks_; }
  // The same bytes as EncodeSingleFrameGif of the picture.
  std::string SingleFrameFile() const;

 private:
  int width_, height_;
  std::string blocks_;
};

// An animated GIF that repeats for ever. Each frame is reduced and encoded
// once, when it is added, and only its encoded bytes are kept: memory grows
// by about one encoded frame a frame, and a save writes the kept bytes
// without touching a picture again.
class GifAnimation {
 public:
  // Appends the picture as the next frame, shown for delayHundredths
  // hundredths of a second (clamped to 0 to 65535). Throws as
  // EncodeSingleFrameGif does; the animation is then unchanged.
  void AddFrame(const RgbImage& image, int delayHundredths);
  void AddFrame(GifFrame frame, int delayHundredths);

  int FrameCount() const { return static_cast<int>(frames_.size()); }
  // Encoded bytes held for the frames.
  std::size_t KeptBytes() const;

  // The whole file: header; screen descriptor as wide and high as the largest
  // frame; on frame 0 the looping extension ("NETSCAPE2.0", loop count 0)
  // and then its graphic control extension; on every other frame its graphic
  // control extension (its delay, no transparency, disposal 0, no user
  // input); each frame at the top left with its own colour table; trailer.
  // With no frames: header, a 1 x 1 screen and the trailer.
  std::string Encode() const;

  // Encodes, then replaces the file whole or not at all; throws SystemError
  // "Cannot create file <path>" when it cannot be written.
  void Save(const std::string& path) const;

 private:
  struct Shown {
    GifFrame Frame;
    std::uint16_t Delay;
  };
  std::vector<Shown> frames_;
  int width_ = 1, height_ = 1;
};

}  // namespace capture

#pragma once
// The parts of a GIF file, written by giflib into memory.
#include <cstdint>
#include <string>

#include "simulator/capture/ColourReduction.h"

namespace capture {

// A whole GIF89a file of one image: header, screen descriptor of the image's
// size, the image with its own colour table, trailer. Throws SystemError for
// a frame wider or higher than 65535 pixels.
std::string EncodeGifFile(const IndexedFrame& frame);

// Bytes of the file of EncodeGifFile from its image descriptor to its last
// data block: what a frame adds to an animation.
std::string ImageBlocksOf(const std::string& gifFile);

// Header and screen descriptor (no global colour table), followed by the
// looping application extension ("NETSCAPE2.0", loop count 0) when asked.
std::string GifFileStart(int width, int height, bool loopForever);

// A graphic control extension: the delay in hundredths of a second, no
// transparency, disposal 0, no user input.
std::string GraphicControlExtension(std::uint16_t delayHundredths);

inline constexpr char kGifTrailer = ';';

}  // namespace capture

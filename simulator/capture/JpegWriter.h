#pragma once
// Baseline JPEG files of captured frames, on libjpeg.
#include <string>

#include "simulator/model/RgbImage.h"

namespace capture {

// The whole file's bytes: 24-bit colour, baseline, libjpeg's default
// compression settings with the given quality, 1 (worst) to 100 (best);
// 0 and below count as 1 and above 100 as 100, as libjpeg takes them.
// Throws SystemError with libjpeg's own message when libjpeg refuses
// (a picture wider or higher than 65500 pixels, for instance), and
// "JPEG: the picture is empty" for a picture without pixels.
std::string EncodeJpeg(const RgbImage& image, int quality);

// Encodes, then replaces the file whole or not at all; throws SystemError
// "Cannot create file <path>" when it cannot be written.
void SaveJpeg(const std::string& path, const RgbImage& image, int quality);

}  // namespace capture

#pragma once
// What every capture writer asks of the picture it is given.
#include "simulator/model/RgbImage.h"

namespace capture {

// Throws SystemError when the picture has no pixels ("<format>: the picture
// is empty"); std::invalid_argument when its pixel bytes do not match its size.
void RequirePixels(const RgbImage& image, const char* format);

}  // namespace capture

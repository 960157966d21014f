/*
 * Checks a picture before it is encoded. A byte count other than width times height times 3 is an
 * invalid argument, while a zero side is a SystemError that names the format.
 */
#include "simulator/capture/PictureCheck.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "common/text/SystemError.h"

namespace capture {

void RequirePixels(const RgbImage& image, const char* format) {
  if (image.Width < 0 || image.Height < 0 ||
      image.Pixels.size() !=
          static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height) * 3)
    throw std::invalid_argument("RgbImage pixels do not match its size");
  if (image.Width == 0 || image.Height == 0)
    throw SystemError(std::string(format) + ": the picture is empty");
}

}  // namespace capture

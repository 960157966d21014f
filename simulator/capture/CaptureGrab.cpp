#include "simulator/capture/CaptureGrab.h"

#include <algorithm>
#include <cstring>

namespace capture {

bool GrabRegion(const RgbImage& presented, std::int32_t panelWidth, std::int32_t panelHeight, RgbImage& grab) {
  if (panelWidth < kSmallestGrabbedPanel || panelHeight < kSmallestGrabbedPanel) {
    grab.Width = grab.Height = 0;
    grab.Pixels.clear();
    return false;
  }
  grab.Width = panelWidth - 5;
  grab.Height = panelHeight - 5;
  grab.Pixels.assign(static_cast<std::size_t>(grab.Width) * static_cast<std::size_t>(grab.Height) * 3, 0);
  // The copied rectangle ends at W - 3 and H - 3, beyond the picture's
  // W - 5 and H - 5: the picture's own size is what limits the copy.
  const std::int32_t columns = std::min({grab.Width, panelWidth - 3, presented.Width});
  const std::int32_t rows = std::min({grab.Height, panelHeight - 3, presented.Height});
  for (std::int32_t y = 0; y < rows; ++y)
    std::memcpy(grab.At(0, y), presented.At(0, y), static_cast<std::size_t>(columns) * 3);
  return true;
}

}  // namespace capture

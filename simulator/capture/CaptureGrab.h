#pragma once
// The grab of the viewer's panel: from a panel W x H pixels (outer size) the
// rectangle (0, 0, W - 3, H - 3) is copied one to one into a picture of
// (W - 5) x (H - 5), which cuts off what falls outside it.
#include <cstdint>

#include "simulator/model/RgbImage.h"

namespace capture {

// A panel smaller than this either way gives no grab.
inline constexpr std::int32_t kSmallestGrabbedPanel = 6;

// Cuts the grab of a W x H panel out of the picture it presents (rows top
// first) into `grab`, reusing its memory. What the picture lacks (a panel
// grown since it was presented) stays black. A panel below 6 pixels either
// way leaves `grab` empty and returns false.
bool GrabRegion(const RgbImage& presented, std::int32_t panelWidth, std::int32_t panelHeight, RgbImage& grab);

}  // namespace capture

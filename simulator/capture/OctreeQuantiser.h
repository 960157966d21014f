#pragma once
// Colours optimised for one picture: an octree over its pixels, whose leaves
// are merged, deepest first, until no more than the wanted number remain.
#include <cstdint>
#include <vector>

#include "simulator/model/RgbImage.h"

namespace capture {

struct PaletteColour {
  std::uint8_t R = 0, G = 0, B = 0;
  friend bool operator==(const PaletteColour&, const PaletteColour&) = default;
};

// At most maxColours (at least 8) colours, each the mean of the pixels it
// stands for. A picture with no more distinct colours than that gets exactly
// its own colours.
std::vector<PaletteColour> OctreeColours(const RgbImage& image, int maxColours);

}  // namespace capture

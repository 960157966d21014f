#pragma once
// Colour reduction of a GIF frame: up to 236 colours optimised for the frame
// and the 20 static colours of the classic system palette, every pixel mapped
// to its nearest palette colour, without dithering.
#include <cstdint>
#include <vector>

#include "simulator/capture/OctreeQuantiser.h"
#include "simulator/model/RgbImage.h"

namespace capture {

inline constexpr int kOptimisedColours = 236;

// The static colours, in the order they open every frame's palette.
const std::vector<PaletteColour>& StaticColours();

struct IndexedFrame {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  // The 20 static colours, then the optimised ones: at most 256 entries.
  std::vector<PaletteColour> Palette;
  // One palette index a pixel, rows top first.
  std::vector<std::uint8_t> Indices;
};

IndexedFrame ReduceColours(const RgbImage& image);

}  // namespace capture

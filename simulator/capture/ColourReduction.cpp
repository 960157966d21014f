/*
 * Reduces a true-colour frame to at most 256 indexed colours: the fixed list of 20, then the
 * octree's optimised colours, with every pixel mapped to its nearest entry. A cached
 * nearest-colour search over the finished palette maps the pixels in one pass, in stored order.
 */
#include "simulator/capture/ColourReduction.h"

#include <array>
#include <memory>
#include <cstddef>
#include <limits>

namespace capture {
namespace {

// Nearest palette entry (squared RGB distance, the first of equals), with a
// direct-mapped cache: a rendered frame repeats a few thousand colours.
class NearestColour {
 public:
  // Keeps a reference to the palette, which must outlive this object; all keys start as kEmpty so
  // no slot matches before it is filled.
  explicit NearestColour(const std::vector<PaletteColour>& palette) : palette_(palette) {
    keys_.fill(kEmpty);
  }

  std::uint8_t operator()(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const std::uint32_t key = std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
    // The top 16 bits of the 32-bit product pick one of 65536 slots; colours sharing a slot evict
    // each other, costing a new search but never a wrong index, since the full key is compared.
    const std::size_t slot = (key * 2654435761u) >> (32 - kCacheBits);
    if (keys_[slot] != key) {
      keys_[slot] = key;
      indices_[slot] = Search(r, g, b);
    }
    return indices_[slot];
  }

 private:
  static constexpr int kCacheBits = 16;
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;  // no colour has this key

  std::uint8_t Search(int r, int g, int b) const {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette_.size(); ++i) {
      const int dr = r - palette_[i].R, dg = g - palette_[i].G, db = b - palette_[i].B;
      const int d = dr * dr + dg * dg + db * db;
      // Strict comparison keeps the first of equal distances, so a static colour wins over an
      // optimised duplicate of it.
      if (d < bestDistance) {
        bestDistance = d;
        best = static_cast<int>(i);
      }
    }
    return static_cast<std::uint8_t>(best);
  }

  const std::vector<PaletteColour>& palette_;
  std::array<std::uint32_t, std::size_t{1} << kCacheBits> keys_;
  std::array<std::uint8_t, std::size_t{1} << kCacheBits> indices_{};
};

}  // namespace

const std::vector<PaletteColour>& StaticColours() {
  static const std::vector<PaletteColour> colours = {
      {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
      {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
      {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
      {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
  return colours;
}

IndexedFrame ReduceColours(const RgbImage& image) {
  IndexedFrame frame;
  frame.Width = image.Width;
  frame.Height = image.Height;
  frame.Palette = StaticColours();
  const std::vector<PaletteColour> optimised = OctreeColours(image, kOptimisedColours);
  frame.Palette.insert(frame.Palette.end(), optimised.begin(), optimised.end());

  // The two cache tables take 320 KiB, so the object lives on the heap.
  auto nearest = std::make_unique<NearestColour>(frame.Palette);
  const std::size_t pixels = image.Pixels.size() / 3;
  frame.Indices.resize(pixels);
  const std::uint8_t* p = image.Pixels.data();
  for (std::size_t i = 0; i < pixels; ++i, p += 3) frame.Indices[i] = (*nearest)(p[0], p[1], p[2]);
  return frame;
}

}  // namespace capture

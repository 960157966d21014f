#include "simulator/capture/ColourReduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/simulator/capture/CapturePictures.h"

namespace {

using capture::OctreeColours;
using capture::PaletteColour;
using capture::ReduceColours;
using capture_test::BandedPicture;
using capture_test::DistinctColours;
using capture_test::ShadedPicture;

std::uint32_t Key(const PaletteColour& c) { return std::uint32_t{c.R} << 16 | std::uint32_t{c.G} << 8 | c.B; }

PaletteColour PixelAt(const RgbImage& image, int x, int y) {
  const std::uint8_t* p = image.At(x, y);
  return {p[0], p[1], p[2]};
}

int Distance(const PaletteColour& a, const PaletteColour& b) {
  const int dr = a.R - b.R, dg = a.G - b.G, db = a.B - b.B;
  return dr * dr + dg * dg + db * db;
}

// Colours that share long prefixes in the tree, and colours far apart.
TEST(OctreeColoursTest, KeepsEveryColourOfAPictureWithFewEnough) {
  std::vector<PaletteColour> neighbours;
  for (int i = 0; i < 236; ++i)
    neighbours.push_back({static_cast<std::uint8_t>(100 + i % 2), static_cast<std::uint8_t>(i),
                          static_cast<std::uint8_t>(50 + i / 2 % 2)});
  for (const auto& colours : {DistinctColours(236), DistinctColours(1), neighbours}) {
    SCOPED_TRACE(colours.size());
    const std::vector<PaletteColour> found = OctreeColours(BandedPicture(colours, 2, 3), 236);
    std::set<std::uint32_t> want, got;
    for (const auto& c : colours) want.insert(Key(c));
    for (const auto& c : found) got.insert(Key(c));
    EXPECT_EQ(found.size(), want.size());
    EXPECT_EQ(got, want);
  }
}

TEST(OctreeColoursTest, ReducesManyColoursToAtMostTheLimit) {
  for (int limit : {8, 100, 236}) {
    SCOPED_TRACE(limit);
    const auto found = OctreeColours(ShadedPicture(300, 200), limit);
    EXPECT_LE(static_cast<int>(found.size()), limit);
    EXPECT_GT(static_cast<int>(found.size()), limit / 2);
  }
  EXPECT_TRUE(OctreeColours(RgbImage(), 236).empty());
}

// The optimised colours stand for their pixels: a shaded picture comes back
// close everywhere, not just on average.
TEST(ColourReductionTest, MapsEveryPixelToItsNearestPaletteColour) {
  const RgbImage picture = ShadedPicture(256, 128);
  const capture::IndexedFrame frame = ReduceColours(picture);
  ASSERT_LE(frame.Palette.size(), 256u);
  ASSERT_GT(frame.Palette.size(), 200u);
  ASSERT_EQ(frame.Indices.size(), 256u * 128u);
  int worst = 0;
  double sum = 0;
  for (int y = 0; y < picture.Height; ++y)
    for (int x = 0; x < picture.Width; ++x) {
      const PaletteColour pixel = PixelAt(picture, x, y);
      const std::uint8_t index = frame.Indices[static_cast<std::size_t>(y) * picture.Width + x];
      ASSERT_LT(index, frame.Palette.size());
      const int d = Distance(pixel, frame.Palette[index]);
      for (const PaletteColour& other : frame.Palette) ASSERT_GE(Distance(pixel, other), d);
      worst = std::max(worst, d);
      sum += std::sqrt(d);
    }
  // A picture spread over the whole colour cube: 236 colours leave cells of
  // about 40 levels a side, whose pixels lie some 20 levels from the middle.
  EXPECT_LE(worst, 64 * 64);
  EXPECT_LT(sum / (picture.Width * picture.Height), 30);
}

TEST(ColourReductionTest, PaletteOpensWithTheStaticColours) {
  const auto frame = ReduceColours(ShadedPicture(64, 64));
  const auto& fixed = capture::StaticColours();
  ASSERT_EQ(fixed.size(), 20u);
  ASSERT_GE(frame.Palette.size(), 20u);
  EXPECT_TRUE(std::equal(fixed.begin(), fixed.end(), frame.Palette.begin()));
  EXPECT_EQ(fixed.front(), (PaletteColour{0, 0, 0}));
  EXPECT_EQ(fixed[9], (PaletteColour{166, 202, 240}));
  EXPECT_EQ(fixed.back(), (PaletteColour{255, 255, 255}));
}

// No dithering: a flat area stays one index even when its colour had to be
// approximated; the static colours are exact whatever else the picture holds.
TEST(ColourReductionTest, FlatAreasStayFlatAndStaticColoursExact) {
  RgbImage picture = ShadedPicture(200, 40);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 100; ++x) {
      std::uint8_t* p = picture.At(x, y);
      const bool red = x < 50;
      p[0] = red ? 255 : 77;
      p[1] = red ? 0 : 99;
      p[2] = red ? 0 : 181;
    }
  const auto frame = ReduceColours(picture);
  auto index = [&](int x, int y) { return frame.Indices[static_cast<std::size_t>(y) * 200 + x]; };
  EXPECT_EQ(frame.Palette[index(0, 0)], (PaletteColour{255, 0, 0}));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(index(x, y), index(x < 50 ? 0 : 50, 0)) << x << "," << y;
}

}  // namespace

/*
 * Compares two RGBA byte frames pixel by pixel by the largest of the three colour-channel
 * differences, then formats the resulting counts as one line.
 */
#include "bench/FrameComparison.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

FrameDifference CompareFrames(const std::vector<std::uint8_t>& a,
                              const std::vector<std::uint8_t>& b, int toleranceLevels) {
  FrameDifference d;
  if (a.size() != b.size()) {
    // For frames of different sizes, every pixel of the larger frame is counted as differing and
    // beyond tolerance at the full 255. For example, 16 bytes against 12 bytes reports 4 pixels.
    d.Pixels = d.Differing = d.BeyondTolerance = std::max(a.size(), b.size()) / 4;
    d.MaxLevels = 255;
    return d;
  }
  d.Pixels = a.size() / 4;
  for (std::size_t p = 0; p < d.Pixels; ++p) {
    int worst = 0;
    for (std::size_t c = 0; c < 3; ++c)
      worst = std::max(worst, std::abs(int(a[p * 4 + c]) - int(b[p * 4 + c])));
    if (worst == 0) continue;
    ++d.Differing;
    // Only a difference strictly greater than the tolerance counts here. A worst difference of 3
    // with tolerance 3 counts as differing only.
    if (worst > toleranceLevels) ++d.BeyondTolerance;
    d.MaxLevels = std::max(d.MaxLevels, worst);
  }
  return d;
}

std::string DescribeDifference(const FrameDifference& d, int toleranceLevels) {
  char line[256];
  std::snprintf(line, sizeof line,
                "%zu of %zu pixels differ (%.3f %%), %zu by more than %d levels, at most %d",
                d.Differing, d.Pixels, 100 * d.DifferingShare(), d.BeyondTolerance,
                toleranceLevels, d.MaxLevels);
  return line;
}

#pragma once
// How far two frames of the same size, read back as RGBA bytes, are apart.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FrameDifference {
  std::size_t Pixels = 0;     // pixels compared
  std::size_t Differing = 0;  // pixels whose colour differs at all
  std::size_t BeyondTolerance = 0;  // pixels off by more than the tolerance in a channel
  int MaxLevels = 0;          // largest difference of one channel, 0 to 255

  double DifferingShare() const { return Pixels == 0 ? 0 : double(Differing) / Pixels; }
};

// Compares the colour channels; alpha plays no part. Frames of different
// sizes count every pixel of the larger one as differing.
FrameDifference CompareFrames(const std::vector<std::uint8_t>& a,
                              const std::vector<std::uint8_t>& b, int toleranceLevels);

// One line for the benchmark's output.
std::string DescribeDifference(const FrameDifference& d, int toleranceLevels);

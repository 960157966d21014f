#pragma once
// Pictures and a scratch folder for the capture writer tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "simulator/capture/OctreeQuantiser.h"
#include "simulator/model/RgbImage.h"

namespace capture_test {

// A folder of its own for each test, removed afterwards.
class CaptureFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  std::vector<std::string> FileNames() const;
  std::filesystem::path folder_;
};

// Smooth shading in every channel, with fine detail: many thousands of colours.
RgbImage ShadedPicture(int width, int height, int seed = 0);

// Vertical bands of the given colours, each band `band` pixels wide.
RgbImage BandedPicture(const std::vector<capture::PaletteColour>& colours, int band, int height);

// Distinct colours spread over the whole cube, none of them a static colour.
std::vector<capture::PaletteColour> DistinctColours(int count);

}  // namespace capture_test

/*
 * Builds fixtures for the capture writer tests: a scratch folder per test, and generated pictures
 * and colour lists whose colour content is known in advance. SetUp creates the folder empty and
 * TearDown deletes it. FileNames lists the folder sorted, so tests can compare it with a fixed
 * list.
 */
#include "tests/simulator/capture/CapturePictures.h"

#include <algorithm>
#include <set>

#include <unistd.h>

#include "simulator/capture/ColourReduction.h"

namespace capture_test {

namespace fs = std::filesystem;

void CaptureFolderTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The suite name, test name and process id keep the folders of separate tests and of concurrent
  // test processes apart.
  folder_ = fs::temp_directory_path() /
            ("capture-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
             std::to_string(::getpid()));
  // Clears anything left by an earlier run that got the same name, so the folder starts empty.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
}

void CaptureFolderTest::TearDown() { fs::remove_all(folder_); }

std::vector<std::string> CaptureFolderTest::FileNames() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
  // directory_iterator gives no fixed order, so the names are sorted.
  std::sort(names.begin(), names.end());
  return names;
}

RgbImage ShadedPicture(int width, int height, int seed) {
  RgbImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = image.At(x, y);
      // Spreads 0 to 255 across the row. With width 300, x 150 gives 38250 / 299 = 127. max keeps
      // a width of 1 from dividing by zero.
      p[0] = static_cast<std::uint8_t>((x * 255) / std::max(1, width - 1));
      p[1] = static_cast<std::uint8_t>((y * 255) / std::max(1, height - 1));
      // The seed shifts blue, so pictures with different seeds differ.
      p[2] = static_cast<std::uint8_t>((x * 7 + y * 13 + seed * 31) % 256);
    }
  return image;
}

RgbImage BandedPicture(const std::vector<capture::PaletteColour>& colours, int band, int height) {
  RgbImage image(static_cast<int>(colours.size()) * band, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      // band must be positive. x / band picks the colour, so with band 2 colour 2 fills x 4 and 5.
      const capture::PaletteColour& c = colours[static_cast<std::size_t>(x / band)];
      std::uint8_t* p = image.At(x, y);
      p[0] = c.R;
      p[1] = c.G;
      p[2] = c.B;
    }
  return image;
}

std::vector<capture::PaletteColour> DistinctColours(int count) {
  std::set<std::uint32_t> seen;
  // Packs the static colours as 0xRRGGBB, so the loop rejects them as if already taken.
  for (const capture::PaletteColour& c : capture::StaticColours())
    seen.insert(std::uint32_t{c.R} << 16 | std::uint32_t{c.G} << 8 | c.B);
  std::vector<capture::PaletteColour> colours;
  std::uint32_t state = 12345;
  while (static_cast<int>(colours.size()) < count) {
    // A linear congruential step from a fixed seed, so every run yields the same colours.
    state = state * 1664525u + 1013904223u;
    // The top 24 bits of the state serve as the packed colour.
    const std::uint32_t rgb = state >> 8;
    // Repeats and static colours are skipped, so the loop ends only once count new colours are
    // found.
    if (!seen.insert(rgb).second) continue;
    colours.push_back({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                       static_cast<std::uint8_t>(rgb)});
  }
  return colours;
}

}  // namespace capture_test

// Writes the sample growth data file of the start-up folder:
//   make_growth_data data/GrowthData.txt
// 30 rows, one a day from time 1 to 30, each the time and three measured
// series, tab-separated. The series rise along S-curves from about 0.2 to
// 4.5, each with its own midpoint and steepness and a small day-to-day
// wobble, as measurements of three plants would.
#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct Series {
  double Midpoint, Steepness, Wobble;
};

constexpr Series kSeries[] = {{15.0, 0.35, 0.03}, {14.0, 0.32, -0.04}, {16.0, 0.38, 0.02}};
constexpr int kDays = 30;

double Measured(const Series& s, int day) {
  const double grown = 0.2 + 4.3 / (1.0 + std::exp(-(day - s.Midpoint) * s.Steepness));
  // Measuring is never exact: a ripple of a few hundredths.
  const double ripple = s.Wobble * std::sin(day * 1.7) * grown / 4.5;
  return std::round((grown + ripple) * 100.0) / 100.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
    return 2;
  }
  std::string text;
  for (int day = 1; day <= kDays; ++day) {
    char row[96];
    std::snprintf(row, sizeof row, "%d\t%.2f\t%.2f\t%.2f\n", day, Measured(kSeries[0], day), Measured(kSeries[1], day),
                  Measured(kSeries[2], day));
    text += row;
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

// One frame of a 5000-organ plant with its leaves and flowers at 1024 x 768:
// the plain drawing against the viewer's own, timed in the same run, and how
// far their pictures differ.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BenchPlant.h"
#include "bench/BenchScene.h"
#include "bench/FrameComparison.h"
#include "tests/support/OffscreenCanvas.h"
#include "bench/PlainPlantDrawing.h"
#include "simulator/render/PlantDrawing.h"
#include "simulator/render/ViewSetup.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
// Shared geometry rounds a little differently from geometry made per segment.
constexpr int kToleranceLevels = 3;
constexpr double kMostDifferingShare = 0.01;
// A plain frame takes about a second: enough of them to even out a busy machine.
constexpr double kSeconds = 5;

using PlantDrawing = void (*)(SimulationState&, double);

void DrawOurPlant(SimulationState& s, double t) { DrawPlant(s, t); }

struct Scene {
  OffscreenCanvas& canvas;
  SimulationState& state;

  void Frame(PlantDrawing draw) {
    ClearFrame(state);
    ApplyViewTransform(state);
    draw(state, kBenchPlantTime);
    glFinish();
  }
};

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void TimeFrames(benchmark::State& bm, Scene& scene, PlantDrawing draw) {
  for (auto _ : bm) scene.Frame(draw);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Both drawings in turn at every iteration, so that a busy machine slows
// both; medians, so that a frame held up by other work counts for little.
void TimeBoth(benchmark::State& bm, Scene& scene) {
  std::vector<double> plain, ours;
  for (auto _ : bm) {
    const auto start = std::chrono::steady_clock::now();
    scene.Frame(DrawPlainPlant);
    const auto middle = std::chrono::steady_clock::now();
    scene.Frame(DrawOurPlant);
    const auto end = std::chrono::steady_clock::now();
    plain.push_back(Milliseconds(middle - start));
    ours.push_back(Milliseconds(end - middle));
    bm.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  const double plainMs = Median(plain), oursMs = Median(ours);
  bm.counters["plain_ms"] = plainMs;
  bm.counters["ours_ms"] = oursMs;
  bm.counters["plain_over_ours"] = oursMs > 0 ? plainMs / oursMs : 0;
}

// Draws both once and prints how far the pictures differ.
FrameDifference ComparePictures(Scene& scene) {
  scene.Frame(DrawPlainPlant);
  const auto plain = scene.canvas.Read();
  scene.Frame(DrawOurPlant);
  const auto ours = scene.canvas.Read();
  const FrameDifference d = CompareFrames(plain, ours, kToleranceLevels);
  std::size_t covered = 0;
  for (std::size_t p = 0; p < plain.size(); p += 4)
    covered += plain[p] != plain[0] || plain[p + 1] != plain[1] || plain[p + 2] != plain[2];
  const SimulationState& s = scene.state;
  int leaves = 0, flowers = 0;
  for (int n = 1; n <= s.NodeCount; ++n) {
    leaves += s.Nodes[n].HasLeaf;
    flowers += !s.Nodes[n].HasLeaf && s.Nodes[n].HasFlower;
  }
  std::printf("Plant: %d organs, %d levels, covering %zu pixels\n", s.NodeCount, s.MaxLevel,
              covered);
  std::printf("Surfaces: %d leaves of %d triangles, %d flowers of %d petals of %d triangles, "
              "each drawn from both sides\n",
              leaves, s.LeafTriangleCount, flowers, s.PetalCount, s.FlowerTriangleCount);
  std::printf("Pictures %s: %s\n",
              d.DifferingShare() <= kMostDifferingShare ? "agree within 1 %" : "DIFFER by over 1 %",
              DescribeDifference(d, kToleranceLevels).c_str());
  if (const GLenum e = glGetError(); e != GL_NO_ERROR)
    std::printf("OpenGL error 0x%x after the frames\n", e);
  std::fflush(stdout);
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QGuiApplication app(argc, argv);
  BenchScene bench = OpenBenchScene(kWidth, kHeight);
  if (!bench.Problem.empty()) {
    std::fprintf(stderr, "bench_draw: %s\n", bench.Problem.c_str());
    return 1;
  }
  Scene scene{*bench.Canvas, *bench.State};
  const FrameDifference d = ComparePictures(scene);

  benchmark::RegisterBenchmark("BM_PlainPlantFrame",
                               [&](benchmark::State& bm) { TimeFrames(bm, scene, DrawPlainPlant); })
      ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(kSeconds);
  benchmark::RegisterBenchmark("BM_OurPlantFrame",
                               [&](benchmark::State& bm) { TimeFrames(bm, scene, DrawOurPlant); })
      ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(kSeconds);
  benchmark::RegisterBenchmark("BM_PlainVersusOurs", [&](benchmark::State& bm) {
    TimeBoth(bm, scene);
    bm.counters["differing_pct"] = 100 * d.DifferingShare();
    bm.counters["max_levels"] = d.MaxLevels;
  })->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(kSeconds);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

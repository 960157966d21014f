// Capturing one 800 x 600 frame of a rendered plant on textured ground: colour reduction with
// our cached nearest-colour search against a plain search of the whole
// palette (timed in turn, same run), GIF, JPEG at 80 and BMP encoding, the
// whole of a capture step in each format, and what a 200-frame animation of
// the growing plant keeps in memory.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <GL/gl.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "bench/BenchPlant.h"
#include "bench/BenchScene.h"
#include "simulator/capture/ColourReduction.h"
#include "simulator/capture/GifWriter.h"
#include "simulator/capture/JpegWriter.h"
#include "simulator/model/BitmapWriter.h"
#include "simulator/render/GroundDrawing.h"
#include "simulator/render/PlantDrawing.h"
#include "simulator/render/Textures.h"
#include "simulator/render/ViewSetup.h"
#include "tests/support/OffscreenCanvas.h"

namespace {

// RenderFrame's row flip and RgbImage size assume the canvas has exactly these dimensions.
constexpr int kWidth = 800, kHeight = 600;
constexpr int kAnimationFrames = 200;
// The animation covers 200 frames from t = 1 in steps of 0.25, ending at 1 + 199 * 0.25 = 50.75.
constexpr double kFirstTime = 1, kTimeStep = 0.25;  // the capture's defaults
// kDelay is the per-frame delay handed to the GIF animation.
constexpr int kJpegQuality = 80, kDelay = 3;

// Draws the ground, then the plant, into the canvas, then turns the bottom-up RGBA read-back into
// a top-down RGB image. Image row 0 comes from read row 599, and alpha is dropped.
RgbImage RenderFrame(OffscreenCanvas& canvas, SimulationState& s, double t) {
  ClearFrame(s);
  ApplyViewTransform(s);
  DrawGround(s);
  DrawPlant(s, t);
  const std::vector<std::uint8_t> rgba = canvas.Read();  // bottom row first
  RgbImage image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // The index is widened to size_t before multiplying by the row width.
      const std::uint8_t* in = &rgba[(static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4];
      std::uint8_t* out = image.At(x, y);
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
    }
  return image;
}

// The reference: the same palette, every pixel searched against all of it.
capture::IndexedFrame PlainReduceColours(const RgbImage& image) {
  capture::IndexedFrame frame;
  frame.Width = image.Width;
  frame.Height = image.Height;
  // Static colours come first and the octree's colours are appended, so indices follow that order.
  frame.Palette = capture::StaticColours();
  const auto optimised = capture::OctreeColours(image, capture::kOptimisedColours);
  frame.Palette.insert(frame.Palette.end(), optimised.begin(), optimised.end());
  frame.Indices.resize(image.Pixels.size() / 3);
  for (std::size_t i = 0; i < frame.Indices.size(); ++i) {
    const std::uint8_t* p = &image.Pixels[3 * i];
    // The strict comparison keeps the first of equally near entries, so ties go to the lower
    // index. ReportFrame compares indices, so the cached search must break ties the same way to
    // agree.
    int best = 0, bestDistance = std::numeric_limits<int>::max();
    for (std::size_t k = 0; k < frame.Palette.size(); ++k) {
      const int dr = p[0] - frame.Palette[k].R, dg = p[1] - frame.Palette[k].G,
                db = p[2] - frame.Palette[k].B;
      // The squared distance is at most 3 * 255 * 255 = 195075, well inside int.
      const int d = dr * dr + dg * dg + db * db;
      if (d < bestDistance) {
        bestDistance = d;
        best = static_cast<int>(k);
      }
    }
    frame.Indices[i] = static_cast<std::uint8_t>(best);
  }
  return frame;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Runs both reductions in the same iteration, so load on the machine hits both alike. The manual
// iteration time is their sum, and the counters are per-iteration means.
void ReductionPlainVersusOurs(benchmark::State& bm, const RgbImage& frame) {
  double plain = 0, ours = 0;
  for (auto _ : bm) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(PlainReduceColours(frame));
    const auto middle = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(capture::ReduceColours(frame));
    const auto end = std::chrono::steady_clock::now();
    plain += Milliseconds(middle - start);
    ours += Milliseconds(end - middle);
    bm.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  const double n = static_cast<double>(bm.iterations());
  bm.counters["plain_ms"] = plain / n;
  bm.counters["ours_ms"] = ours / n;
  // A value above 1 means the plain search was slower. If ours measured no time, the ratio is
  // reported as 0.
  bm.counters["plain_over_ours"] = ours > 0 ? plain / ours : 0;
}

// Every benchmark registered this way uses wall-clock time, five repetitions, and reports only the
// aggregates.
void Register(const char* name, std::function<void(benchmark::State&)> body) {
  benchmark::RegisterBenchmark(name, std::move(body))
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

// Renders 200 growing frames. Each one is encoded as a JPEG only to add up its size, and each is
// added to the GIF animation. The printout puts the bytes the animation keeps beside the encoded
// file, the mean JPEG size, and a raw frame of 800 * 600 * 3 = 1,440,000 bytes.
void ReportAnimation(OffscreenCanvas& canvas, SimulationState& s) {
  capture::GifAnimation animation;
  std::size_t jpegBytes = 0;
  for (int i = 0; i < kAnimationFrames; ++i) {
    const RgbImage frame = RenderFrame(canvas, s, kFirstTime + i * kTimeStep);
    jpegBytes += capture::EncodeJpeg(frame, kJpegQuality).size();
    animation.AddFrame(frame, kDelay);
  }
  std::printf("Animation of %d frames (t = %g to %g): %zu bytes kept, %zu a frame; file %zu bytes;"
              " JPEG at %d: %zu bytes a frame; a raw frame: %d bytes\n",
              animation.FrameCount(), kFirstTime, kFirstTime + (kAnimationFrames - 1) * kTimeStep,
              animation.KeptBytes(), animation.KeptBytes() / kAnimationFrames,
              animation.Encode().size(), kJpegQuality, jpegBytes / kAnimationFrames,
              kWidth * kHeight * 3);
}

void ReportFrame(const RgbImage& frame) {
  // Uses one flag per possible 24-bit colour. The key packs R, G and B into 24 bits, so (1, 2, 3)
  // becomes 0x010203.
  std::vector<bool> seen(1 << 24);
  std::size_t distinct = 0;
  for (std::size_t i = 0; i < frame.Pixels.size(); i += 3) {
    const std::size_t key = std::size_t{frame.Pixels[i]} << 16 | std::size_t{frame.Pixels[i + 1]} << 8 |
                            frame.Pixels[i + 2];
    if (!seen[key]) {
      seen[key] = true;
      ++distinct;
    }
  }
  // Checks that the cached nearest-colour search picks the same palette index as the full search
  // for every pixel.
  const bool same = PlainReduceColours(frame).Indices == capture::ReduceColours(frame).Indices;
  std::printf("Frame %d x %d at t = %g: %zu distinct colours; cached and plain search %s\n", kWidth,
              kHeight, kBenchPlantTime, distinct, same ? "agree" : "DIFFER");
  // Flushing puts this line ahead of the benchmark library's own output.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  // The benchmark library removes its own flags first, and any argument left over that it does not
  // recognise ends the run with status 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QGuiApplication app(argc, argv);
  // The scene is opened only after the QGuiApplication exists, since the offscreen canvas needs
  // it.
  BenchScene scene = OpenBenchScene(kWidth, kHeight);
  if (!scene.Problem.empty()) {
    std::fprintf(stderr, "bench_capture: %s\n", scene.Problem.c_str());
    return 1;
  }
  OffscreenCanvas& canvas = *scene.Canvas;
  SimulationState* state = scene.State.get();
  // The textured ground gives the frame the thousands of colours of a real one.
  LoadGroundTexture(*state, std::string(SYLVORA_DATA_DIR) + "/grass1.bmp");
  // Texturing is switched on only after the ground texture has been loaded.
  state->TextureOn = true;
  // All benchmarks below use this one frame by reference, and it stays alive because main outlives
  // RunSpecifiedBenchmarks.
  const RgbImage frame = RenderFrame(canvas, *state, kBenchPlantTime);
  ReportFrame(frame);
  // Set SYLVORA_BENCH_FRAME to a file name to look at the frame and its GIF.
  if (const char* keep = std::getenv("SYLVORA_BENCH_FRAME")) {
    // The frame is saved as both a BMP and a single-frame GIF under the given name.
    SaveBitmap24(std::string(keep) + ".bmp", frame);
    capture::SaveSingleFrameGif(std::string(keep) + ".gif", frame);
  }
  // The animation renders over the canvas, but frame is an earlier copy and is unaffected.
  ReportAnimation(canvas, *state);

  // Only the manually reported time counts here, which is the two reductions and not the counter
  // bookkeeping.
  benchmark::RegisterBenchmark("BM_ReduceColoursPlainVersusOurs",
                               [&](benchmark::State& bm) { ReductionPlainVersusOurs(bm, frame); })
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  Register("BM_ReduceColours", [&](benchmark::State& bm) {
    for (auto _ : bm) benchmark::DoNotOptimize(capture::ReduceColours(frame));
  });
  Register("BM_GifFrame", [&](benchmark::State& bm) {
    for (auto _ : bm) benchmark::DoNotOptimize(capture::GifFrame(frame));
  });
  Register("BM_Jpeg80", [&](benchmark::State& bm) {
    for (auto _ : bm) benchmark::DoNotOptimize(capture::EncodeJpeg(frame, kJpegQuality));
  });
  Register("BM_Bmp", [&](benchmark::State& bm) {
    for (auto _ : bm) benchmark::DoNotOptimize(EncodeBitmap24(frame));
  });
  // What one captured frame costs before the files are written.
  Register("BM_CaptureStepJpegFormat", [&](benchmark::State& bm) {
    // The JPEG-format step still builds a GIF frame besides the BMP and JPEG encodings.
    for (auto _ : bm) {
      benchmark::DoNotOptimize(EncodeBitmap24(frame));
      benchmark::DoNotOptimize(capture::EncodeJpeg(frame, kJpegQuality));
      benchmark::DoNotOptimize(capture::GifFrame(frame));
    }
  });
  Register("BM_CaptureStepGifFormat", [&](benchmark::State& bm) {
    for (auto _ : bm) {
      benchmark::DoNotOptimize(EncodeBitmap24(frame));
      // The GIF-format step builds the frame, then writes it as a complete single-frame file.
      const capture::GifFrame gif(frame);
      benchmark::DoNotOptimize(gif.SingleFrameFile());
    }
  });
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

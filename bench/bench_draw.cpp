// One frame of a 5000-organ plant with its leaves and flowers at 1024 x 768:
// the plain drawing against the viewer's own, and how far their pictures
// differ. Each drawing runs in a child process of its own, so that the plain
// drawing's allocations leave ours an allocator as it would find it in the
// viewer; the parent asks them for frames in turn, so that a busy machine
// slows both alike, and takes medians.
#include <QGuiApplication>

#include <GL/gl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchPlant.h"
#include "bench/BenchScene.h"
#include "bench/FrameComparison.h"
#include "bench/Median.h"
#include "bench/PlainPlantDrawing.h"
#include "bench/TriangleQuery.h"
#include "tests/support/QuadricSegment.h"
#include "simulator/render/PlantDrawing.h"
#include "simulator/render/ViewSetup.h"

namespace {

// Both drawing processes render at this size, so their pictures can be compared byte for byte.
constexpr int kWidth = 1024, kHeight = 768;
// Shared geometry rounds a little differently from geometry made per segment.
constexpr int kToleranceLevels = 3;
// The pictures are reported as agreeing when at most 1 % of pixels differ at all.
constexpr double kMostDifferingShare = 0.01;
// kDefaultRounds applies only when no --rounds is given, and RoundsFrom never returns fewer than
// 5.
constexpr int kDefaultRounds = 7;

enum class Drawing { Plain, Ours };
const char* Name(Drawing d) { return d == Drawing::Plain ? "plain" : "ours"; }

// Reports cross the pipe as raw bytes. This works because both processes come from one fork of the
// same binary and share the layout.
struct FrameReport {
  double Milliseconds = 0;
  long long Triangles = 0;
  long long LeafTriangles = 0, PetalTriangles = 0, SurfaceCalls = 0;  // 0 for the plain drawing
};

// Loops over partial writes. Any error or zero-byte write returns false.
bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Returns false when read hits the end of the pipe. This is how the child's command loop ends once
// the parent closes its end.
bool ReadAll(int fd, void* data, std::size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = read(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// The child: one drawing, a frame for each 'f' (its time and the triangles
// sent), a frame and its picture for each 'p', until its pipe closes.
int RunDrawer(Drawing which, int commands, int replies) {
  // The child builds its own argument list for Qt instead of using the parent's.
  int argc = 1;
  char name[] = "bench_draw";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  BenchScene bench = OpenBenchScene(kWidth, kHeight);
  if (!bench.Problem.empty()) {
    std::fprintf(stderr, "bench_draw (%s): %s\n", Name(which), bench.Problem.c_str());
    return 1;
  }
  // Created after the scene opens, so the canvas's context is current when the query resolves its
  // functions.
  TriangleQuery triangles;

  SimulationState& s = *bench.State;
  // The lists live across frames, so the warm-up frame builds them and later frames reuse them.
  PlantFrameLists lists;
  for (char command = 0; ReadAll(commands, &command, 1);) {
    ClearFrame(s);
    ApplyViewTransform(s);
    triangles.Begin();
    const auto start = std::chrono::steady_clock::now();
    long long quads = 0;
    // The plain drawing's segment count times the quads per segment is the correction the triangle
    // query needs. Our drawing passes 0.
    if (which == Drawing::Plain)
      quads = DrawPlainPlant(s, kBenchPlantTime) * kQuadricSegmentQuads;
    else
      DrawPlant(s, kBenchPlantTime, lists);
    // Finishing before stopping the clock makes the time include the GPU's work, not just the
    // submission.
    glFinish();
    const auto end = std::chrono::steady_clock::now();
    FrameReport report;
    report.Milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    report.Triangles = triangles.End(quads);
    report.LeafTriangles = lists.LeafTriangles;
    report.PetalTriangles = lists.PetalTriangles;
    report.SurfaceCalls = lists.SurfaceCalls;
    // The report always goes first. For 'p', the picture's size and then its bytes follow, which
    // is the order Picture reads them.
    if (!WriteAll(replies, &report, sizeof report)) return 1;
    if (command == 'p') {
      const std::vector<std::uint8_t> picture = bench.Canvas->Read();
      const std::size_t size = picture.size();
      if (!WriteAll(replies, &size, sizeof size) || !WriteAll(replies, picture.data(), size))
        return 1;
    }
  }
  return 0;
}

class Drawer {
 public:
  // down carries commands from parent to child, and up carries replies back. If pipe creation
  // fails, the descriptors stay -1 and the later calls fail.
  explicit Drawer(Drawing which) {
    int down[2], up[2];
    if (pipe(down) != 0 || pipe(up) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(down[1]);
      close(up[0]);
      // _Exit ends the child without running the parent's destructors or exit handlers on its
      // copies of them.
      std::_Exit(RunDrawer(which, down[0], up[1]));
    }
    close(down[0]);
    close(up[1]);
    commands_ = down[1];
    replies_ = up[0];
  }
  // Closing the command pipe ends the child's read loop before waitpid waits for it, so the wait
  // cannot hang on a child still reading.
  ~Drawer() {
    if (commands_ >= 0) close(commands_);
    if (replies_ >= 0) close(replies_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  Drawer(const Drawer&) = delete;
  Drawer& operator=(const Drawer&) = delete;

  bool Frame(FrameReport& report) {
    const char command = 'f';
    return WriteAll(commands_, &command, 1) && ReadAll(replies_, &report, sizeof report);
  }
  // Reads in the same order as the child writes: the report, the size, and then that many bytes.
  bool Picture(FrameReport& report, std::vector<std::uint8_t>& picture) {
    const char command = 'p';
    std::size_t size = 0;
    if (!WriteAll(commands_, &command, 1) || !ReadAll(replies_, &report, sizeof report) ||
        !ReadAll(replies_, &size, sizeof size))
      return false;
    picture.resize(size);
    return ReadAll(replies_, picture.data(), size);
  }

 private:
  pid_t pid_ = -1;
  int commands_ = -1, replies_ = -1;
};

// For example, --rounds=3 gives 5, --rounds=20 gives 20, and a non-number gives atoi's 0, which
// becomes 5.
int RoundsFrom(int argc, char** argv) {
  for (int k = 1; k < argc; ++k)
    if (std::strncmp(argv[k], "--rounds=", 9) == 0) return std::max(5, std::atoi(argv[k] + 9));
  return kDefaultRounds;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = RoundsFrom(argc, argv);
  Drawer plain(Drawing::Plain), ours(Drawing::Ours);
  // The first frames warm both up (shaders, lists) and give the pictures.
  FrameReport plainFrame, ourFrame;
  std::vector<std::uint8_t> plainPicture, ourPicture;
  // These picture frames also serve as warm-up and are left out of the timings.
  if (!plain.Picture(plainFrame, plainPicture) || !ours.Picture(ourFrame, ourPicture)) {
    std::fprintf(stderr, "bench_draw: a drawing process failed\n");
    return 1;
  }
  const FrameDifference d = CompareFrames(plainPicture, ourPicture, kToleranceLevels);
  std::printf("Pictures %s: %s\n",
              d.DifferingShare() <= kMostDifferingShare ? "agree within 1 %" : "DIFFER by over 1 %",
              DescribeDifference(d, kToleranceLevels).c_str());

  std::vector<double> plainMs, oursMs;
  // Each round asks plain and then ours for a frame, so both see the same conditions.
  for (int r = 0; r < rounds; ++r) {
    if (!plain.Frame(plainFrame) || !ours.Frame(ourFrame)) {
      std::fprintf(stderr, "bench_draw: a drawing process failed\n");
      return 1;
    }
    plainMs.push_back(plainFrame.Milliseconds);
    oursMs.push_back(ourFrame.Milliseconds);
  }
  const double p = Median(plainMs), o = Median(oursMs);
  std::printf("frames: %d of each, interleaved, each drawing in a process of its own\n", rounds);
  std::printf("plain_ms %.1f\nours_ms %.1f\nplain_over_ours %.2f\n", p, o, o > 0 ? p / o : 0);
  // The triangle counts printed are those of the last round's frames.
  std::printf("plain_triangles %lld\nours_triangles %lld\n", plainFrame.Triangles,
              ourFrame.Triangles);
  // Returns 0 instead of dividing when the whole is 0 or less.
  const auto share = [](long long part, long long whole) {
    return whole > 0 ? 100.0 * double(part) / double(whole) : 0.0;
  };
  std::printf("ours_share_of_plain_pct %.2f\n", share(ourFrame.Triangles, plainFrame.Triangles));
  // Segment triangles are whatever remains of our total once the leaf and petal triangles are
  // taken off.
  const long long surfaces = ourFrame.LeafTriangles + ourFrame.PetalTriangles;
  const struct {
    const char* name;
    long long triangles;
  } parts[] = {{"segment", ourFrame.Triangles - surfaces},
               {"leaf", ourFrame.LeafTriangles},
               {"petal", ourFrame.PetalTriangles}};
  for (const auto& part : parts)
    std::printf("ours_%s_triangles %lld (%.1f %% of ours, %.2f %% of plain)\n", part.name,
                part.triangles, share(part.triangles, ourFrame.Triangles),
                share(part.triangles, plainFrame.Triangles));
  std::printf("ours_leaf_and_petal_draw_calls %lld\n", ourFrame.SurfaceCalls);
  // The share beyond tolerance is 0 when no pixels were compared.
  std::printf("differing_pct %.3f\nbeyond_%d_levels_pct %.3f\nmax_levels %d\n",
              100 * d.DifferingShare(), kToleranceLevels,
              d.Pixels ? 100.0 * d.BeyondTolerance / d.Pixels : 0.0, d.MaxLevels);
  return 0;
}

// The whole "Compile L-system" against a bare copying loop that writes as many
// symbols as the compile's passes, both in symbols written per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/Median.h"
#include "common/text/FormatSettings.h"
#include "simulator/model/CompilerPort.h"
#include "simulator/model/LSystemCompiler.h"
#include "simulator/model/Rewriting.h"
#include "simulator/model/SimulationState.h"

namespace {

const production kBranching{"I", "I[+I]I[-I]I"};

class SilentPort : public CompilerPort {
 public:
  void SetCursor(CompilerCursor) override {}
  void SetProgress(int) override {}
  void SetReportText(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  void SetLogColor(LogColor) override {}
  void SetLogText(const std::string&) override {}
  void SetSystemName(const std::string&) override {}
  void SetTrackBar10Position(std::int32_t) override {}
  void SetTrackBar20Position(std::int32_t) override {}
  void SetEditorLines(const std::vector<std::string>&) override {}
  void ShowMessage(const std::string&) override {}
  void ShowError(const std::string&) override {}
};

std::vector<std::string> BranchingSystem(int iterations) {
  return {"Plant{",    "Iterations=" + std::to_string(iterations), "Angle=45", "Diameter=1",
          "Axiom=I",   kBranching.Predecessor + "=" + kBranching.Successor,  "}"};
}

// The lengths of the strings that the compile's passes write.
std::vector<std::size_t> PassLengths(int iterations) {
  std::vector<std::size_t> lengths;
  lsystem::Derivation d("I");
  for (int i = 0; i < iterations; ++i) {
    d.Apply(kBranching);
    lengths.push_back(d.Length());
  }
  return lengths;
}

std::uint64_t Sum(const std::vector<std::size_t>& lengths) {
  std::uint64_t sum = 0;
  for (std::size_t n : lengths) sum += n;
  return sum;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Copies, for each pass of the compile, as many symbols as that pass writes,
// one char at a time into a buffer kept from run to run.
void CopyAsThePassesWrite(const std::vector<std::size_t>& lengths, const char* source, char* target) {
  for (std::size_t n : lengths) {
    const char* in = source;
    char* out = target;
    for (const char* end = in + n; in != end;) *out++ = *in++;
    benchmark::ClobberMemory();
  }
}

// The compile at one iteration count and the copying loop beside it.
struct Size {
  int Iterations;
  std::vector<std::string> Lines;
  std::vector<std::size_t> Lengths;
  double Written;
  std::vector<double> CopySeconds, CompileSeconds;
};

// Each iteration runs the copying loop and then the whole compile, at 7, 8
// and 9 iterations in turn, so that a busy machine slows all alike and no
// size finds the caches warmed by many runs of itself alone; the counters
// are the medians.
void BM_CompileAgainstCopy(benchmark::State& bench) {
  std::vector<Size> sizes;
  for (int n = 7; n <= 9; ++n) {
    Size size{n, BranchingSystem(n), PassLengths(n), 0, {}, {}};
    size.Written = static_cast<double>(Sum(size.Lengths));
    sizes.push_back(std::move(size));
  }
  const std::string source(sizes.back().Lengths.back(), 'I');
  auto target = std::make_unique<char[]>(source.size());
  const FormatSettings fs;
  SilentPort port;
  // One state for the whole run, as in the program, where the user compiles
  // again and again.
  auto s = MakeSimulationState();
  for (auto _ : bench) {
    double seconds = 0;
    for (Size& size : sizes) {
      const auto start = Clock::now();
      CopyAsThePassesWrite(size.Lengths, source.data(), target.get());
      benchmark::DoNotOptimize(target.get());
      const auto copied = Clock::now();
      const lsystem::CompileResult r = lsystem::CompileLSystem(*s, size.Lines, fs, port);
      benchmark::DoNotOptimize(s->CompileReport.data());
      const auto end = Clock::now();
      if (r.Outcome != lsystem::CompileOutcome::Completed ||
          s->DerivedString.size() != size.Lengths.back()) {
        bench.SkipWithError("the compilation did not complete");
        return;
      }
      size.CopySeconds.push_back(Seconds(copied - start));
      size.CompileSeconds.push_back(Seconds(end - copied));
      seconds += Seconds(end - start);
    }
    bench.SetIterationTime(seconds);
  }
  for (const Size& size : sizes) {
    const std::string n = std::to_string(size.Iterations);
    const double copy = Median(size.CopySeconds), compile = Median(size.CompileSeconds);
    bench.counters["copy" + n + "_ms"] = 1000 * copy;
    bench.counters["compile" + n + "_ms"] = 1000 * compile;
    bench.counters["copy" + n + "_sym/s"] = size.Written / copy;
    bench.counters["compile" + n + "_sym/s"] = size.Written / compile;
    bench.counters["compile" + n + "_pct_of_copy"] = 100 * copy / compile;
  }
  bench.counters["compile_growth_8_to_9"] =
      Median(sizes[2].CompileSeconds) / Median(sizes[1].CompileSeconds);
  bench.counters["copy_growth_8_to_9"] =
      Median(sizes[2].CopySeconds) / Median(sizes[1].CopySeconds);
}

BENCHMARK(BM_CompileAgainstCopy)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);

}  // namespace

// Rewriting throughput: symbols written by all the passes, per second.
#include <benchmark/benchmark.h>

#include <string>

#include "simulator/model/Rewriting.h"

namespace {

// Each timed pass starts from a fresh derivation of the axiom and applies the rule the given
// number of times. Any status other than Applied ends the benchmark with an error. Items processed
// sum the symbols written over all passes, and the "length" counter holds the final length from
// the last pass.
void Rewrite(benchmark::State& bench, const char* axiom, const production& rule, int iterations) {
  std::uint64_t written = 0;
  std::size_t length = 0;
  for (auto _ : bench) {
    lsystem::Derivation d(axiom);
    for (int i = 0; i < iterations; ++i) {
      if (d.Apply(rule) != lsystem::RewriteStatus::Applied) {
        bench.SkipWithError("rewriting stopped at a bound");
        return;
      }
    }
    benchmark::DoNotOptimize(d.Text().data());
    written += d.SymbolsWritten();
    length = d.Length();
  }
  bench.SetItemsProcessed(static_cast<std::int64_t>(written));
  bench.counters["length"] = static_cast<double>(length);
}

void BM_RewriteDoubling24(benchmark::State& bench) { Rewrite(bench, "I", {"I", "II"}, 24); }
void BM_RewriteBranching7(benchmark::State& bench) {
  Rewrite(bench, "I", {"I", "I[+I]I[-I]I"}, 7);
}

BENCHMARK(BM_RewriteDoubling24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RewriteBranching7)->Unit(benchmark::kMicrosecond);

}  // namespace

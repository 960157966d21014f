// "Generate Plant" on 5000-organ strings: a bushy plant and one deep chain.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "simulator/model/GeneratorPort.h"
#include "simulator/model/PlantGenerator.h"
#include "simulator/model/SimulationState.h"

namespace {

class SilentPort : public GeneratorPort {
 public:
  void SetTreeResultText(std::string) override {}
  void ShowMessage(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

// Main-stem internodes, each carrying two leafy petioles and a flowering
// side branch: 5000 organs.
std::string BushyPlant() {
  std::string str;
  int organs = 0;
  while (organs + 6 <= MaxNodes) {
    str += "I[+PL][-pL][&IIiF]";
    organs += 6;
  }
  while (organs < MaxNodes) {
    str += "A";
    ++organs;
  }
  return str;
}

// 5000 organs, each one bracket deeper than the last.
std::string DeepChain() {
  std::string str = "I";
  for (int n = 2; n <= MaxNodes; ++n) str += "[+I";
  str += std::string(MaxNodes - 1, ']');
  return str;
}

void Generate(benchmark::State& state, const std::string& str) {
  auto s = MakeSimulationState();
  s->PetioleAngle = 45;
  s->DerivedString = str;
  SilentPort port;
  for (auto _ : state) {
    plant::GeneratePlant(*s, port);
    benchmark::DoNotOptimize(s->Nodes[MaxNodes].Level);
  }
  if (s->NodeCount != MaxNodes) state.SkipWithError("the plant does not have 5000 organs");
  state.SetItemsProcessed(state.iterations() * s->NodeCount);
}

void BM_GenerateBushyPlant(benchmark::State& state) { Generate(state, BushyPlant()); }
void BM_GenerateDeepChain(benchmark::State& state) { Generate(state, DeepChain()); }

}  // namespace

BENCHMARK(BM_GenerateBushyPlant);
BENCHMARK(BM_GenerateDeepChain);

/*
 * Builds the plant that the benchmarks draw. AddShoot writes a bracketed L-system string
 * recursively, and SetUpBenchPlant applies the start-up settings and generates the plant from that
 * string through a port that discards all output. Only after generation succeeds does it overwrite
 * every growth curve, a slider, the chosen leaf and flower shapes and the plant scale.
 */
#include "bench/BenchPlant.h"

#include "simulator/model/GeneratorPort.h"
#include "simulator/model/PlantGenerator.h"
#include "simulator/model/SimulationStartUp.h"
#include "simulator/model/SurfaceNormals.h"
#include "simulator/model/SurfaceTexCoords.h"
#include "tests/support/ShapeFixtures.h"

namespace {

constexpr int kMaxLevel = 15;

class SilentPort : public GeneratorPort {
 public:
  void SetTreeResultText(std::string) override {}
  void ShowMessage(const std::string&) override {}
};

void AddShoot(std::string& out, int level, int length) {
  // k and level rise together, so each internode of a shoot sits one level deeper than the last.
  // Reaching kMaxLevel ends the shoot with 'F' even before its length is used up.
  for (int k = 0; k < length && level <= kMaxLevel; ++k, ++level) {
    out += 'I';
    if (k == length - 1 || level == kMaxLevel) {
      out += 'F';
      return;
    }
    out += k % 2 == 0 ? "[-IL]" : "[+IL]";
    // Side shoots after even internodes are one shorter, and after odd ones two shorter. For
    // length 13: k=0 gives 12, k=1 gives 10, k=2 gives 10 and k=3 gives 8. A side length below 1
    // writes no side branch.
    const int side = length - k - (k % 2 == 0 ? 1 : 2);
    if (side >= 1) {
      out += k % 2 == 0 ? "[+" : "[-";
      AddShoot(out, level + 1, side);
      out += ']';
    }
  }
}

GrowthCurve BenchCurve() { return {0, 30, 0.2, 20}; }

// A cupped petal reaching out along +x, so that the petals around y make a star.
Surface3D BenchPetal() {
  Surface3D petal = GridShape(5, 5, 12, 60, 6, "Bench petal");
  // Points are counted from 1 up to PointCount.
  for (int k = 1; k <= petal.PointCount; ++k) {
    const Point3D p = petal.Points[k];
    // Maps each grid point (x, y, z) to (5 - y, -z, x).
    petal.Points[k] = {5 - p.Y, -p.Z, p.X};
  }
  return petal;
}

void ChooseBenchShapes(SimulationState& s) {
  StoreChosenFlower(s, BenchPetal(), 2);
  ComputeFlowerNormals(s);
  StoreChosenLeaf(s, GridShape(11, 11, 33, 200, 20, "Bench leaf"), 1);
  ComputeLeafNormals(s);
  ComputeLeafTexCoords(s);
  // The petal count is set after the flower shape is stored and its normals are computed.
  s.PetalCount = 8;
}

}  // namespace

std::string BushyPlantString() {
  std::string out;
  AddShoot(out, 1, 13);
  return out;
}

bool SetUpBenchPlant(SimulationState& s) {
  ApplyStartUp(s, "/start");
  s.DerivedString = BushyPlantString();
  SilentPort port;
  // Any outcome other than Completed counts as failure, and the state is left as generation left
  // it.
  if (plant::GeneratePlant(s, port).Outcome != plant::GenerateOutcome::Completed) return false;
  s.Busy = false;
  s.InternodeGrowth = s.PetioleGrowth = s.LeafLengthGrowth = s.LeafWidthGrowth = s.FlowerGrowth =
      s.ApexGrowth = BenchCurve();
  s.Sliders.TrackBar30 = 1;
  ChooseBenchShapes(s);
  s.PlantScale = 0.1f;
  // A plant with no nodes, or one deeper than kMaxLevel, also fails.
  return s.NodeCount > 0 && s.MaxLevel <= kMaxLevel;
}

#pragma once
// An offscreen canvas with the benchmark plant set up and the view projected,
// ready for frames. Needs a QGuiApplication and a display.
#include <memory>
#include <string>

#include "simulator/model/SimulationState.h"
#include "tests/support/OffscreenCanvas.h"

struct BenchScene {
  std::unique_ptr<OffscreenCanvas> Canvas;
  std::unique_ptr<SimulationState> State;
  std::string Problem;  // empty when the scene is ready
};

BenchScene OpenBenchScene(int width, int height);

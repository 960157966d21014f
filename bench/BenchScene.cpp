/*
 * Opens the offscreen canvas first, then builds and sets up the plant state, then initialises GL
 * and projects the zoom onto the given size. The first step that fails stops the sequence and
 * leaves its reason in Problem.
 */
#include "bench/BenchScene.h"

#include "bench/BenchPlant.h"
#include "simulator/render/ViewSetup.h"

BenchScene OpenBenchScene(int width, int height) {
  BenchScene scene;
  scene.Canvas = std::make_unique<OffscreenCanvas>(width, height);
  if (!scene.Canvas->Problem().empty()) {
    scene.Problem = scene.Canvas->Problem();
    return scene;
  }
  scene.State = MakeSimulationState();
  if (!SetUpBenchPlant(*scene.State)) {
    scene.Problem = "the benchmark plant could not be generated";
    return scene;
  }
  InitGL();
  Reproject(scene.State->Zoom, width, height);
  return scene;
}

#pragma once
// The plant that the drawing benchmarks draw: about 5000 organs in at most
// 15 levels, every growth function the same, leaves and flowers marked.
#include <string>

#include "simulator/model/SimulationState.h"

// A shoot of 13 internodes; each internode carries a leafy petiole and a side
// shoot, shorter by one or two organs in turn, and every shoot ends in a
// flower. 4839 organs, 13 levels.
std::string BushyPlantString();

// The start-up state, the plant generated from BushyPlantString, every growth
// function Bottom 0, Top 30, Slope 0.2, Tmid 20, no wind (so that two frames
// of the same time are alike), and a plant scale and view that show all of
// it. Its leaves are an 11 x 11 grid shape of 200 triangles, its flowers 8
// petals of a 5 x 5 grid shape, both chosen as the Component page chooses
// them. Returns false when generation failed.
bool SetUpBenchPlant(SimulationState& s);

// The plant time of the benchmark frames.
inline constexpr double kBenchPlantTime = 100;

#pragma once
// The leaf and flower surfaces of the plant, drawn at the current model-view
// matrix, which each leaves as it found it. sx, sy and sz scale the shape's x,
// y and z coordinates.
#include "simulator/model/SimulationState.h"

void DrawLeafSurface(SimulationState& s, double sx, double sy, double sz);
void DrawFlowerSurface(SimulationState& s, double sx, double sy, double sz);

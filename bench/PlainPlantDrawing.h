#pragma once
// The yardstick for the viewer's plant drawing: the plant drawn the plain
// way, in immediate mode on OpenGL's own matrix stack, two quadrics made and
// deleted for every segment, every factor worked out again at every node,
// nothing kept from one frame to the next, and the leaves and flowers drawn
// one triangle per begin/end with a flush after each.
//
// OpenGL's stack holds 32 matrices, which is enough for plants of up to 15
// levels and no deeper. A node with more than ten children draws the first
// ten.
#include <cstdint>

#include "common/random/RandomGenerator.h"
#include "simulator/model/SimulationState.h"

// Expects the viewer's GL set-up and the view transform on the model-view
// matrix, which it leaves as it was. Returns the segments it drew. Re-seeds
// the random generator from `clock` at every node.
int DrawPlainPlant(SimulationState& s, double t,
                   std::uint32_t (*clock)() = MillisecondsSinceMidnightUtc);

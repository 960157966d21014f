/*
 * Heap-allocates one state with every field at its default initializer.
 */
#include "simulator/model/SimulationState.h"

std::unique_ptr<SimulationState> MakeSimulationState() {
  return std::make_unique<SimulationState>();
}

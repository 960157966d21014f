#include "simulator/render/SurfaceDrawing.h"

// The shapes are not drawn yet: a leaf or flower is only its place and
// orientation, which the plant drawing sets up around these calls.
void DrawLeafSurface(SimulationState&, double, double, double) {}
void DrawFlowerSurface(SimulationState&, double, double, double) {}

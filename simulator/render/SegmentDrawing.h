#pragma once
// The stem segments of the plant: a cylinder reaching from the current origin
// down the -y axis by its length, with a sphere at the origin, the joint at
// the segment's top. Drawn at the current model-view matrix, which is left as
// it was (one entry of the matrix stack is used meanwhile).
#include "simulator/model/SimulationState.h"

// In the Internode colour of the colour table.
void DrawInternode(const SimulationState& s, double radius, double length);
// In the Petiole colour.
void DrawPetiole(const SimulationState& s, double radius, double length);

#pragma once
// Texture coordinates of the chosen leaf shape. No OpenGL.
#include "simulator/model/SimulationState.h"

// Fills LeafTexCoords from the points of LeafSurfaces[LeafSurfaceIndex]: the
// texture spans the shape's bounding box in x and y once, u from 0 at the
// lowest x to 1 at the highest, v from 1 at the lowest y to 0 at the highest.
// A box of no width gives u = 0, one of no height v = 1. Points beyond the
// record's PointCount, and every point of an index outside the table, get
// (0, 0).
void ComputeLeafTexCoords(SimulationState& s);

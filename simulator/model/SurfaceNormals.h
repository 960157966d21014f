#pragma once
// Per-point normals of the chosen leaf and flower shapes, worked out once when
// a shape is chosen, after its working copy (vertices, triangles, count) has
// been made. No OpenGL.
#include "simulator/model/SimulationState.h"

// The unit normal of the winding p1 -> p2 -> p3 (right-handed); (0, 0, 0) for
// a triangle without area.
Point3D TriangleNormal(const Point3D& p1, const Point3D& p2, const Point3D& p3);

// From the working copy LeafVertices / LeafTriangles and the chosen record
// LeafSurfaces[LeafSurfaceIndex] (its PointCount, its TriangleCount and its
// triangles' full point numbers): fills LeafNormalSums, LeafFrontNormals,
// LeafBackNormals, LeafTriangleDrawn and the coarser meshes LeafDetail. The
// front normal of a point averages the normals of the winding a -> c -> b of
// the triangles that use it, the back normal those of a -> b -> c.
//
// A triangle that names a point outside 1..PointCount of its record is left
// out here and never drawn, although its working copy keeps the lowest 8 bits
// of its numbers. A point that no triangle uses gets the normals (0, 0, 0). An
// index outside the table counts as a record without points or triangles.
void ComputeLeafNormals(SimulationState& s);

// The same for the flower: FlowerVertices, FlowerTriangles and
// FlowerSurfaces[FlowerSurfaceIndex] into FlowerNormalSums, FlowerFrontNormals,
// FlowerBackNormals, FlowerTriangleDrawn and FlowerDetail.
void ComputeFlowerNormals(SimulationState& s);

#pragma once
// Leaf and petal meshes by their size on screen: coarser meshes made once
// when a shape is chosen, and the one to draw at a size.
#include "simulator/model/SurfaceArrays.h"

// The coarser levels of the shape `t`, none when its drawn triangles form no
// grid. Each keeps the first and last row and column; a level is made only
// while it drops lines and each of its cells covers cells of one winding.
SurfaceDetail MakeSurfaceDetail(const ShapeDrawTables& t);

// How far, in pixels, a dropped point may show from where it belongs. Set
// from the pictures: beyond it the lighting, worked out per vertex with a
// sharp specular, changes visibly with the dropped vertices.
inline constexpr float kMostStrayPixels = 0.25f;

// The coarsest level whose dropped points stray at most kMostStrayPixels on
// screen, for a shape drawn at `unitsPerShapeUnit` along x, y and z (signs
// play no part) where a drawn unit shows `pixelsPerUnit` pixels at most; 0,
// the full mesh, when none does, or the size is endless or unknown.
int CoarseLevelFor(const SurfaceDetail& d, const FloatTriple& unitsPerShapeUnit,
                   float pixelsPerUnit);

// Puts the corners of `level` (from 1) in place of the full mesh's in `a`,
// when `a` holds the full mesh the levels were made for; else, and for level
// 0, leaves `a` as it is. Vertices, normals, texture coordinates and the last
// front corner stay the full mesh's.
void UseCoarseMesh(const SurfaceDetail& d, int level, SurfaceArrays& a);

#pragma once
// The control grid: its layout, BuildGrid, and the step that keeps the
// translation sliders on the selected point.
#include <vector>

#include "leafeditor/model/EditorState.h"

// The place of grid point m (from 1): I is the row value, from (R - 1) / 2 at
// the top down to -(R - 1) / 2, J the column value, from -(C - 1) / 2 at the
// left up to (C - 1) / 2.
struct GridPlace {
  int I = 0;
  int J = 0;
};

// The places of points 1, 2, ... in order, top row first, left to right.
std::vector<GridPlace> GridPlaces(int columns, int rows);

// A point's built X for column value j and Y for row value i, in extended
// precision, rounded to hundredths. Each axis is divided by the other axis's
// half-count (R div 2 + 1 for X, C div 2 + 1 for Y).
long double GridX(int j, int rows);
long double GridY(int i, int columns);

// Grid counts are odd, 3 to 11: a value out of range is brought into it and
// an even one goes down to the odd count below it.
int OddGridCount(int value);

// Rebuilds points, triangles, counts and the source point from GridColumns and
// GridRows; the sliders stay where they are. The selection spin's maximum
// becomes the point count, and a selection above it comes down to it.
void BuildGrid(EditorState& s);

// Runs after every change that redraws: each translation slider, X, Y, then
// Z, is set to 100 times the selected point's coordinate, rounded and limited
// to -200 to 200. A slider whose position changes by this writes position /
// 100 back into the coordinate, which draws again, so the step starts over
// until no position changes.
void FollowSelection(EditorState& s);

// The editor at start-up: the 3 x 5 grid, source point 2, scale unlocked and
// the sliders on point 1.
void StartEditor(EditorState& s);

#pragma once
// What the user does with the grid's controls. Each takes the value the
// control now shows, runs the control's handler the way the control would
// (spins only on a change of value, a user's slider move always), and ends
// with FollowSelection where the handler redraws. The window then shows the
// state's values in its controls and draws.
#include "leafeditor/model/EditorState.h"

// "Control Point" spin, and the four picture buttons around it (left -1,
// right +1, up -C, down +C; the "->" label does what "up" does). The spin
// keeps the selection within 1 to the grid's point count.
void ChangeSelection(EditorState& s, int value);
void SelectLeft(EditorState& s);
void SelectRight(EditorState& s);
void SelectUp(EditorState& s);
void SelectDown(EditorState& s);

// "Point Translation": the selected point's coordinate := position / 100.
void MoveTranslationSlider(EditorState& s, Axis axis, int position);

// "Leaf Scale" X and Y put every grid point's column (row) at its built place
// plus P j / 100 (P i / 100) and flatten Z to 0; Z multiplies every Z that is
// not 0 by P / 100, again at every move. Locked sliders cannot be moved.
void MoveScaleSlider(EditorState& s, Axis axis, int position);

// "Lock" / "UnLock": disables or enables the scale sliders. No redraw.
void ToggleScaleLock(EditorState& s);

// "Default value": defines no default values and changes nothing.
void DefaultValueClick(EditorState& s);

// "Source Point" spin, 1 to 121.
void ChangeSourcePoint(EditorState& s, int value);

// "Column" and "Row" spins: odd counts 3 to 11; a change rebuilds the grid.
void ChangeGridColumns(EditorState& s, int value);
void ChangeGridRows(EditorState& s, int value);

// "New Grid" (the view's menu).
void NewGrid(EditorState& s);

// "Set": the LValue and RValue spins (1 to 121) and the button, which moves
// point LValue onto point RValue when they differ.
void ChangeLValue(EditorState& s, int value);
void ChangeRValue(EditorState& s, int value);
void SetPointClick(EditorState& s);

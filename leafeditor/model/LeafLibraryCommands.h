#pragma once
// The editor's commands on its leaf library: save the grid as a new leaf,
// open a library file, clear the library, and load a listed leaf into the
// grid. Errors that end a command (a file that cannot be read or written, a
// library that does not parse) are thrown as SystemError for the error box.
#include "common/dialog/DialogService.h"
#include "common/text/FormatSettings.h"
#include "leafeditor/model/EditorState.h"

// "Save to Leaf Library": shifts the grid so that the source point lies at the
// origin, asks for the name ("Leaf1" when cancelled), appends the leaf's block
// to the library, saves the whole library as RTF to the file chosen and shifts
// the grid back, also when the save fails. Nothing is written when the dialog
// is cancelled, or when the user does not want the leaves of an existing file
// replaced: only the file as this library last opened or saved it, unchanged
// since, is replaced without asking. A source point outside the grid, or a
// point too large to write and read back, is refused with a message before
// anything changes. No redraw.
void SaveToLeafLibrary(EditorState& s, DialogService& dialogs, const FormatSettings& fs);

// "Open Leaf Library": the chosen file (RTF or plain text) replaces the
// library; when cancelled the library stays. Either way the library is parsed
// again into Leaves and its names listed under "Select Leaf Type". A parse
// that fails leaves the list empty, without text, and the leaves read so far
// in Leaves; one that a capacity stopped lists the leaves read whole before
// the stop and then says what was left out.
void OpenLeafLibrary(EditorState& s, DialogService& dialogs, const FormatSettings& fs);

// "Clear Library": empties the library text, which then has no file of its
// own; Leaves and the list stay.
void ClearLibrary(EditorState& s);

// A choice in the leaf list (its item index, from 0): the leaf's points,
// scaled so that the largest coordinate becomes 1 or -1 (unscaled when all
// lie at the origin), its triangles and source point go into the grid. The
// grid's columns, rows and point count stay.
void ChooseLeaf(EditorState& s, int itemIndex);

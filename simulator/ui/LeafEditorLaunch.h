#pragma once
// Starting the leaf-shape editor from the simulator.
#include <string>

// Starts the leaf-shape editor found in `programFolder` (the folder of the
// running simulator, never the current folder, which any file dialog moves,
// nor the search path) as a process of its own: no arguments, no shell, the
// current folder as its working folder, not waited for. True when it started;
// false, starting nothing, for a folder that is not an absolute path.
bool StartLeafEditor(const std::string& programFolder);

// The editor's executable in that folder.
std::string LeafEditorPath(const std::string& programFolder);

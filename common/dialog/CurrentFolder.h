#pragma once
#include <string>

// Makes the folder of `chosenFile` the process's current folder, as every file
// dialog does once a file is chosen (later plain file names refer to it).
// Returns false, changing nothing, when the folder cannot be entered.
bool MakeFolderOfFileCurrent(const std::string& chosenFile);

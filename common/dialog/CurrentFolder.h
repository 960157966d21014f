#pragma once
#include <string>

// Makes the folder of `chosenFile` the process's current folder, as every file
// dialog does once a file is chosen (later plain file names refer to it).
// Returns false, changing nothing, when the folder cannot be entered.
bool MakeFolderOfFileCurrent(const std::string& chosenFile);

// The process's current folder, or "." when it cannot be told (a user has
// deleted it, say): "." still names it to the system, where an empty text
// would put the files made under it at the root.
std::string CurrentFolderOrDot();

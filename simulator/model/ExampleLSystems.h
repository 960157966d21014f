#pragma once
// The seven example L-systems of the start-up folder's "LsysExam.Lsys", which
// is also the text editor's text when that file cannot be loaded.
#include <string>
#include <vector>

// The lines, in order; the last line is the closing brace of the seventh.
std::vector<std::string> ExampleLSystemLines();

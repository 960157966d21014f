#pragma once
// The platform's file dialog filter ("Bitmap files (*.bmp)|*.bmp|All|*.*")
// as Qt's name filters ("Bitmap files (*.bmp)", "All (*)").
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// Pairs of description and patterns; patterns split by ';' become Qt's
// space-separated list, and "*.*" (every file on the platform) becomes "*".
// A description's own "(...)" is replaced by the real patterns; a
// description without patterns is dropped. An empty filter gives none.
std::vector<std::string> QtNameFilters(std::string_view filter);

}  // namespace vcl

#pragma once

namespace vcl {

// Both programs draw with the fixed-function pipeline: every view needs a
// compatibility-profile context with depth and double buffering. Qt's own
// shaders that put a GL view on screen are compiled anew at each start, so
// that nothing lands in the user's cache folder. Call before the
// QApplication exists.
void SetUpGL();

}  // namespace vcl

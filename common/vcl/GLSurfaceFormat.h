#pragma once

namespace vcl {

// Both programs draw with the fixed-function pipeline: every view needs a
// compatibility-profile context with depth and double buffering. Call before
// the QApplication exists.
void UseCompatibilityGLFormat();

}  // namespace vcl

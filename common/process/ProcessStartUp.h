#pragma once

namespace process {

// What both programs set for the whole process before anything else runs,
// before the application object: a write past the file size limit
// (RLIMIT_FSIZE, "ulimit -f") then fails like one on a full disk, so that a
// save reports it and leaves the old file, instead of the signal the system
// sends for it (SIGXFSZ) ending the program with the temporary file left.
void StartUp();

}  // namespace process

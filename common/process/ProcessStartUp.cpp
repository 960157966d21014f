/*
 * Ignores SIGXFSZ for the whole process, so an oversize write fails instead.
 */
#include "common/process/ProcessStartUp.h"

#include <csignal>

namespace process {

void StartUp() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace process

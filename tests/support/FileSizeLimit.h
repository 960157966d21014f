#pragma once
// Runs a check in a child process whose files cannot grow past `bytes`, so a
// write fails after its file was made, as on a full disk. The child starts
// with the system's default for the signal such a write raises and then sets
// itself up as both programs do at start. True when the check returned true
// there. A child that hangs is ended after a minute.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "common/process/ProcessStartUp.h"

template <class Check>
bool PassesUnderFileSizeLimit(std::size_t bytes, Check check) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    process::StartUp();
    ::alarm(60);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
    std::fprintf(stderr, "the check under a file size limit did not end within 60 s\n");
  else if (WIFSIGNALED(status))
    std::fprintf(stderr, "the check under a file size limit was ended by signal %d (%s)\n", WTERMSIG(status),
                 ::strsignal(WTERMSIG(status)));
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

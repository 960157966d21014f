// Both programs, started as a user starts them, set up their process before
// anything else: a write past the file size limit must fail, not end them.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

extern char** environ;

namespace {

// The signals the process ignores, from its status in /proc; none once it
// has ended.
std::optional<unsigned long long> IgnoredSignals(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("SigIgn:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
  return std::nullopt;
}

bool Ignores(unsigned long long mask, int signal) { return (mask >> (signal - 1)) & 1U; }

TEST(ProgramStartUp, BothProgramsIgnoreTheSignalOfAWritePastTheFileSizeLimit) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("program-start-up-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (const char* program : {SYLVORA_PROGRAM, FOLIMAR_PROGRAM}) {
    SCOPED_TRACE(program);
    // The program starts with the system's default for the signal, whatever
    // this test process was given.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program, &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ASSERT_EQ(spawned, 0);

    // The first thing main does: the wait is for the program to get there.
    bool ignored = false;
    bool running = true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ignored && running && std::chrono::steady_clock::now() < until) {
      const std::optional<unsigned long long> mask = IgnoredSignals(pid);
      running = mask.has_value() && ::waitpid(pid, nullptr, WNOHANG) == 0;
      ignored = running && Ignores(*mask, SIGXFSZ);
      if (!ignored) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(running) << "the program ended at start";
    EXPECT_TRUE(ignored);
    if (running) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

// Neither program stores anything between runs: a GL view and every dialog,
// run in a program of its own whose home is an empty folder, leave nothing
// there.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(StoredSettings, EveryDialogLeavesTheHomeFolderAsItWas) {
  const fs::path home = fs::temp_directory_path() / ("vcl-home-" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  std::ofstream(home / "growth.txt") << "1 2 3\n";

  QProcess runner;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", QString::fromStdString(home.string()));
  env.remove("XDG_CONFIG_HOME");
  runner.setProcessEnvironment(env);
  runner.setWorkingDirectory(QString::fromStdString(home.string()));
  runner.setProcessChannelMode(QProcess::ForwardedChannels);
  runner.start(EVERY_DIALOG_RUNNER, {QString::fromStdString(home.string())});
  // The runner closes a dialog that it cannot answer within 30 s; a run far
  // beyond that is a hang outside the dialogs.
  if (!runner.waitForFinished(240000)) {
    // Where it hangs, for the log: every thread's stack, when gdb is there.
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::ForwardedChannels);
    gdb.start("gdb", {"-batch", "-p", QString::number(runner.processId()), "-ex", "thread apply all bt"});
    if (!gdb.waitForFinished(60000)) gdb.kill();
    runner.kill();
    runner.waitForFinished();
    FAIL() << "the dialog runner did not end";
  }
  EXPECT_EQ(runner.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(runner.exitCode(), 0) << "not every dialog was answered";

  std::vector<std::string> stored;
  for (const auto& entry : fs::recursive_directory_iterator(home)) {
    const std::string relative = fs::relative(entry.path(), home).string();
    if (relative.rfind(".config", 0) == 0 || entry.path().filename() == "QtProject.conf" ||
        relative.find("qtshadercache") != std::string::npos) {
      stored.push_back(relative);
    }
  }
  EXPECT_EQ(stored, std::vector<std::string>{});
  fs::remove_all(home);
}

}  // namespace

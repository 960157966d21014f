// "New Surface" starts the leaf editor found beside the simulator, never one
// in the current folder, with no arguments, in the current folder.
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "common/files/Files.h"
#include "simulator/ui/LeafEditorLaunch.h"

namespace {

namespace fs = std::filesystem;

// The process id in the root folder's name keeps runs apart, and remove_all clears any leftovers
// first. The current folder's name holds a space.
class LeafEditorLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    root_ = fs::temp_directory_path() / ("sylvora-launch-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    programs_ = root_ / "bin";
    current_ = root_ / "work folder";
    fs::create_directories(programs_);
    fs::create_directories(current_);
    fs::current_path(current_);
  }
  // TearDown returns to the earlier folder before removing root_. The error_code overload keeps a
  // cleanup failure from throwing.
  void TearDown() override {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // A stand-in editor that writes its working folder and argument count.
  void PlaceEditor(const fs::path& folder, const fs::path& report) {
    const fs::path path = folder / "Folimar";
    // The script writes its working folder and its argument count ($#) into the report. owner_all
    // makes it executable.
    std::ofstream(path) << "#!/bin/sh\necho \"$PWD $#\" > '" << report.string() << "'\n";
    fs::permissions(path, fs::perms::owner_all);
  }

  fs::path previous_;
  fs::path root_;
  fs::path programs_;
  fs::path current_;
};

TEST_F(LeafEditorLaunchTest, StartsTheEditorBesideTheProgramInTheCurrentFolderWithNoArguments) {
  const fs::path report = root_ / "started.txt";
  PlaceEditor(programs_, report);
  EXPECT_EQ(LeafEditorPath(programs_.string()), (programs_ / "Folimar").string());
  ASSERT_TRUE(StartLeafEditor(programs_.string()));
  // The editor runs as its own process, so the test waits up to 20 s for a non-empty report. " 0"
  // means it got no arguments.
  ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(report) && fs::file_size(report) > 0; }, 20000));
  EXPECT_EQ(files::ReadFileBytes(report.string()), fs::canonical(current_).string() + " 0\n");
}

TEST_F(LeafEditorLaunchTest, NeverStartsAnEditorOfTheCurrentFolder) {
  const fs::path report = root_ / "wrong.txt";
  PlaceEditor(current_, report);
  // An empty program folder is refused as well. After 200 ms, no report shows that nothing ran.
  EXPECT_FALSE(StartLeafEditor(programs_.string()));
  EXPECT_FALSE(StartLeafEditor(""));
  QTest::qWait(200);
  EXPECT_FALSE(fs::exists(report));
}

}  // namespace

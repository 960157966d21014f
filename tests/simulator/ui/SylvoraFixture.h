#pragma once
// The whole simulator started in a fresh start-up folder of its own, with the
// scripted dialogs, so every test sees what a user sees after start-up.
#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "simulator/ui/SylvoraApp.h"
#include "simulator/ui/TForm1.h"
#include "simulator/ui/TForm2.h"
#include "simulator/ui/TfrmCube.h"
#include "tests/support/ScriptedDialogService.h"

namespace fs = std::filesystem;

// The repository's data/ folder.
inline fs::path RepositoryData() { return fs::path(SYLVORA_SOURCE_DIR) / "data"; }

class SylvoraFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    static std::atomic<int> counter{0};
    folder = fs::temp_directory_path() /
             ("sylvora-ui-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::current_path(folder);
  }

  void TearDown() override {
    app.reset();
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // Puts the start-up files of data/ into the start-up folder.
  void CopyDataFile(const std::string& name) { fs::copy_file(RepositoryData() / name, folder / name); }
  void CopyStartUpFiles() {
    CopyDataFile("LsysExam.Lsys");
    CopyDataFile("Manual.hlp");
  }

  // Starts the program and waits until the main window is active.
  void Start() {
    auto scripted = std::make_unique<ScriptedDialogService>();
    dialogs = scripted.get();
    app = std::make_unique<SylvoraApp>(std::move(scripted), FormatSettings{'.', ","}, [this] { ++terminated; });
    app->Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app->Form1()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app->Form1()));
  }

  void StartWithFiles() {
    CopyStartUpFiles();
    Start();
  }

  TForm1& form1() { return app->Form1(); }
  TForm2& form2() { return app->Form2(); }
  TfrmCube& cube() { return app->frmCube(); }
  SimulationState& state() { return app->State(); }

  // A user's click on tab `index` of the main window's tab bar.
  void ClickTab(int index) {
    QTabBar* bar = form1().PageControl1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }

  // The pointer moving over `w` at `at` (no button held), as the window
  // system delivers it.
  static void MoveOver(QWidget* w, QPoint at = QPoint(2, 2)) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }

  fs::path StartFile(const std::string& name) const { return folder / name; }

  fs::path folder;
  std::unique_ptr<SylvoraApp> app;
  ScriptedDialogService* dialogs = nullptr;
  int terminated = 0;

 private:
  fs::path previous_;
};

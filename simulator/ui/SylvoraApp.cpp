/*
 * The constructor builds the state, dialogs and guard, then the context that refers to them. Start
 * creates the windows in order, and the destructor removes them in reverse.
 */
#include "simulator/ui/SylvoraApp.h"

#include <QCoreApplication>

#include <utility>

#include "simulator/ui/TForm1.h"
#include "simulator/ui/TForm2.h"
#include "simulator/ui/TfrmCube.h"
#include "simulator/ui/WindowFrames.h"

namespace {

// An empty terminate becomes an exit of Qt's event loop with code 0, so the context's Terminate is
// always callable.
std::function<void()> OrQuit(std::function<void()> terminate) {
  if (terminate) return terminate;
  return [] { QCoreApplication::exit(0); };
}

}  // namespace

SylvoraApp::SylvoraApp(std::unique_ptr<DialogService> dialogs, const FormatSettings& format,
                       std::function<void()> terminate)
    : state_(MakeSimulationState()),
      format_(format),
      dialogs_(std::move(dialogs)),
      guard_(*dialogs_),
      ctx_{*state_, format_, *dialogs_, guard_, OrQuit(std::move(terminate))} {}

SylvoraApp::~SylvoraApp() {
  // WindowFrames holds references to the three windows, so it goes first, then the windows from
  // last made to first.
  frames_.reset();
  frmCube_.reset();
  form2_.reset();
  form1_.reset();
}

void SylvoraApp::Start() {
  // Each window's constructor fills its own pointer in ctx_, so a later window can reach the
  // earlier ones.
  form1_ = std::make_unique<TForm1>(ctx_);
  form2_ = std::make_unique<TForm2>(ctx_);
  frmCube_ = std::make_unique<TfrmCube>(ctx_);
  frames_ = std::make_unique<WindowFrames>(*form1_, *form2_, *frmCube_);
  form1_->show();
  // As a desktop activates a program's new main window.
  form1_->activateWindow();
}

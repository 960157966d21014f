#pragma once
// The simulator's application object: it owns the one state, the number
// format, the dialogs and the guard, and creates the three windows in their
// fixed order (main window, workbench, viewer), each placed from those
// before it.
#include <functional>
#include <memory>

#include "common/dialog/DialogService.h"
#include "common/text/FormatSettings.h"
#include "common/vcl/Guard.h"
#include "simulator/model/SimulationState.h"
#include "simulator/ui/SylvoraContext.h"

class TForm1;
class TForm2;
class TfrmCube;
class WindowFrames;

class SylvoraApp {
 public:
  // `terminate` ends the program; by default it stops Qt's event loop.
  SylvoraApp(std::unique_ptr<DialogService> dialogs, const FormatSettings& format,
             std::function<void()> terminate = {});
  ~SylvoraApp();
  SylvoraApp(const SylvoraApp&) = delete;
  SylvoraApp& operator=(const SylvoraApp&) = delete;

  // Creates the windows (their create handlers run) and shows the main
  // window, whose show handler shows the other two.
  void Start();

  SimulationState& State() { return *state_; }
  DialogService& Dialogs() { return *dialogs_; }
  TForm1& Form1() { return *form1_; }
  TForm2& Form2() { return *form2_; }
  TfrmCube& frmCube() { return *frmCube_; }

 private:
  std::unique_ptr<SimulationState> state_;
  FormatSettings format_;
  std::unique_ptr<DialogService> dialogs_;
  vcl::Guard guard_;
  SylvoraContext ctx_;
  // Declared last, so the windows go before what they use.
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TfrmCube> frmCube_;
  std::unique_ptr<WindowFrames> frames_;
};

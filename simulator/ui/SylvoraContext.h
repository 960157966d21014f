#pragma once
// What the simulator's three windows share: the one state, the number format,
// the dialogs, the guard that runs every handler, and each other. The window
// pointers are set as the windows are created, in start-up order (main
// window, workbench, viewer), so a window may use only those made before it
// while it is being created.
#include <functional>

#include "common/dialog/DialogService.h"
#include "common/text/FormatSettings.h"
#include "common/vcl/Guard.h"
#include "simulator/model/SimulationState.h"

class TForm1;
class TForm2;
class TfrmCube;

struct SylvoraContext {
  SimulationState& State;
  const FormatSettings& Format;
  DialogService& Dialogs;
  vcl::Guard& Guard;
  // Tells the application to end once the current handler returns.
  std::function<void()> Terminate;

  TForm1* Form1 = nullptr;
  TForm2* Form2 = nullptr;
  TfrmCube* frmCube = nullptr;
};

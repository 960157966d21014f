#pragma once
// The viewer window ("Tree Visualization"), to the right of the workbench.
// For now a black panel; its create handler places it and sets the view
// defaults, its show handler lets frames be drawn.
#include "common/vcl/Form.h"
#include "common/vcl/Panel.h"
#include "simulator/ui/SylvoraContext.h"

class TfrmCube : public vcl::Form {
  Q_OBJECT

 public:
  // Runs FormCreate; the main window and the workbench must exist already.
  explicit TfrmCube(SylvoraContext& ctx);

  vcl::Panel* Panel1 = nullptr;  // the drawing panel

  void FormCreate();
  void FormShow();

 private:
  SylvoraContext& ctx_;
};

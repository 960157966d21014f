/*
 * Binds the compiler port and the generator port to the windows. Each adapter holds only a
 * reference to the shared context, which must outlive it, and every call reaches its control
 * through that context.
 */
#pragma once
// The compiler's and the generator's effects on the windows, bound to the
// workbench's controls and the main window's cursor.
#include <cstdint>
#include <string>
#include <vector>

#include "simulator/model/CompilerPort.h"
#include "simulator/model/GeneratorPort.h"
#include "simulator/ui/SylvoraContext.h"

// Each CompilerPort call lands on one workbench control, on the main window's cursor or on the
// dialogs.
class CompilerWindows : public CompilerPort {
 public:
  explicit CompilerWindows(SylvoraContext& ctx) : ctx_(ctx) {}

  void SetCursor(CompilerCursor cursor) override;
  void SetProgress(int position) override;
  void SetReportText(const std::string& text) override;
  void SetLogColor(LogColor color) override;
  void SetLogText(const std::string& text) override;
  void SetSystemName(const std::string& name) override;
  void SetTrackBar10Position(std::int32_t position) override;
  void SetTrackBar20Position(std::int32_t position) override;
  void SetEditorLines(const std::vector<std::string>& lines) override;
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;

 private:
  SylvoraContext& ctx_;
};

// The generator needs only the tree result editor and the message dialog.
class GeneratorWindows : public GeneratorPort {
 public:
  explicit GeneratorWindows(SylvoraContext& ctx) : ctx_(ctx) {}

  void SetTreeResultText(std::string text) override;
  void ShowMessage(const std::string& text) override;

 private:
  SylvoraContext& ctx_;
};

#pragma once
// What the L-system compiler does to the windows, as calls on the controls
// that the windows bind. The compiler makes these calls in the order the user
// sees them; it never touches a control otherwise.
#include <cstdint>
#include <string>
#include <vector>

enum class CompilerCursor { Hourglass, Default };  // main window's cursor
enum class LogColor { Black, Red };                 // (0,0,0) and (255,0,0)

class CompilerPort {
 public:
  virtual ~CompilerPort() = default;

  virtual void SetCursor(CompilerCursor cursor) = 0;
  // ProgressBar1, range 0 to 100. Called only when the value changes.
  virtual void SetProgress(int position) = 0;
  // RichEdit2, the report box.
  virtual void SetReportText(const std::string& text) = 0;
  // RichEdit8, the log box.
  virtual void SetLogColor(LogColor color) = 0;
  virtual void SetLogText(const std::string& text) = 0;
  // ComboBox2, the "L-systems" box.
  virtual void SetSystemName(const std::string& name) = 0;
  // Set the slider position by program: the slider clamps it into its range
  // (TrackBar10 -720..720, TrackBar20 1..100) and runs its change handler
  // only when the clamped position differs from the old one.
  virtual void SetTrackBar10Position(std::int32_t position) = 0;
  virtual void SetTrackBar20Position(std::int32_t position) = 0;
  // RichEdit1, the editor, after the closing-brace repair.
  virtual void SetEditorLines(const std::vector<std::string>& lines) = 0;
  // A modal message box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // The application's default error box (a number that does not convert).
  virtual void ShowError(const std::string& text) = 0;
};

/*
 * Carries the compiler's and the generator's output to the workbench's controls: the progress bar,
 * the report, log and tree result editors, the system name box, two track bars and the editor. The
 * main window's cursor shows the busy state, and the shared dialogs show messages and errors. Each
 * call writes straight to a control reached through the context's Form1 and Form2 pointers, so
 * those forms must exist before any call.
 */
#include "simulator/ui/WindowPorts.h"

#include "simulator/ui/TForm1.h"
#include "simulator/ui/TForm2.h"

void CompilerWindows::SetCursor(CompilerCursor cursor) {
  // Any cursor other than the hourglass restores the main window's inherited cursor.
  if (cursor == CompilerCursor::Hourglass) {
    ctx_.Form1->setCursor(Qt::WaitCursor);
  } else {
    ctx_.Form1->unsetCursor();
  }
}

void CompilerWindows::SetProgress(int position) {
  ctx_.Form2->ProgressBar1->SetPosition(position);
  // The compilation holds the event loop; show each step as it comes.
  ctx_.Form2->ProgressBar1->repaint();
}

void CompilerWindows::SetReportText(const std::string& text) {
  ctx_.Form2->RichEdit2->ShowResult(std::string_view(text));
}

void CompilerWindows::SetLogColor(LogColor color) {
  // Red gives pure red text; any other log colour gives black.
  ctx_.Form2->RichEdit8->SetTextColor(color == LogColor::Red ? RGBColor{255, 0, 0} : RGBColor{0, 0, 0});
}

void CompilerWindows::SetLogText(const std::string& text) { ctx_.Form2->RichEdit8->SetText(text); }

void CompilerWindows::SetSystemName(const std::string& name) { ctx_.Form2->ComboBox2->SetText(name); }

void CompilerWindows::SetTrackBar10Position(std::int32_t position) {
  ctx_.Form2->TrackBar10->SetPosition(position);
}

void CompilerWindows::SetTrackBar20Position(std::int32_t position) {
  ctx_.Form2->TrackBar20->SetPosition(position);
}

void CompilerWindows::SetEditorLines(const std::vector<std::string>& lines) {
  ctx_.Form2->RichEdit1->SetLines(lines);
}

void CompilerWindows::ShowMessage(const std::string& text) { ctx_.Dialogs.ShowMessage(text); }

void CompilerWindows::ShowError(const std::string& text) { ctx_.Dialogs.ShowError(text); }

void GeneratorWindows::SetTreeResultText(std::string text) {
  ctx_.Form2->RichEdit3->ShowResult(std::move(text));
}

void GeneratorWindows::ShowMessage(const std::string& text) { ctx_.Dialogs.ShowMessage(text); }

/*
 * Implements the dialog service with modal Qt dialogs parented to one owner window. Message boxes
 * go through Box, which shortens the text and forces plain text. Input and colour prompts return
 * nullopt on cancel, and both file dialogs share RunFileDialog. The constructor redirects Qt's
 * settings paths first, so the dialogs keep nothing between runs.
 */
#include "common/vcl/QtDialogService.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "common/dialog/CurrentFolder.h"
#include "common/text/MessageText.h"
#include "common/vcl/FileFilter.h"
#include "common/vcl/NoStoredSettings.h"
#include "common/vcl/Strings.h"

namespace vcl {

namespace {

// MessageIcon::None, and any value not listed, falls through to NoIcon.
QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// Laying out a text of megabytes would hold the program for minutes.
QString BoxText(const std::string& text) { return ToQt(text::ShortForMessage(text, text::kMessageLength)); }

// Returns what exec reports, which for standard buttons is the pressed button; AskYesNo compares
// it with Yes.
int Box(QWidget* owner, const std::string& text, const QString& title, QMessageBox::Icon icon,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
  QMessageBox box(icon, title, BoxText(text), buttons, owner);
  // Plain text keeps a message that contains markup characters from being rendered as rich text.
  box.setTextFormat(Qt::PlainText);
  return box.exec();
}

// Every plain message, error and question box takes the application's display name as its title.
QString ProgramTitle() { return QApplication::applicationDisplayName(); }

}  // namespace

QtDialogService::QtDialogService(QWidget* owner) : owner_(owner) { StoreNoSettings(); }

void QtDialogService::ShowMessage(const std::string& text) {
  Box(owner_, text, ProgramTitle(), QMessageBox::NoIcon);
}

void QtDialogService::MessageBox(const std::string& text, const std::string& title, MessageIcon icon) {
  Box(owner_, text, ToQt(title), QtIcon(icon));
}

void QtDialogService::ShowError(const std::string& text) {
  Box(owner_, text, ProgramTitle(), QMessageBox::Critical);
}

bool QtDialogService::AskYesNo(const std::string& text) {
  return Box(owner_, text, ProgramTitle(), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

std::optional<std::string> QtDialogService::InputQuery(const std::string& title, const std::string& prompt,
                                                       const std::string& initial, int maxLength) {
  QInputDialog dialog(owner_);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(ToQt(title));
  dialog.setLabelText(ToQt(prompt));
  dialog.setTextValue(ToQt(initial));
  // The length limit goes on the dialog's line edit, found among its children; a maxLength of zero
  // or less leaves the text unlimited.
  if (auto* edit = dialog.findChild<QLineEdit*>(); edit != nullptr && maxLength > 0) edit->setMaxLength(maxLength);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FromQt(dialog.textValue());
}

std::optional<std::string> QtDialogService::OpenFile(const FileDialogRequest& request) {
  return RunFileDialog(request, false);
}

std::optional<std::string> QtDialogService::SaveFile(const FileDialogRequest& request) {
  return RunFileDialog(request, true);
}

std::optional<std::string> QtDialogService::RunFileDialog(const FileDialogRequest& request, bool save) {
  // An empty or "." initial folder means the process's current folder.
  const QString folder = request.InitialDir.empty() || request.InitialDir == "."
                             ? QDir::currentPath()
                             : PathToQt(request.InitialDir);
  QString title = ToQt(request.Title);
  // For example, a save request with an empty title gets "Save As".
  if (title.isEmpty()) title = save ? "Save As" : "Open";
  QFileDialog dialog(owner_, title, folder);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // ExistingFile lets Open accept only a file that exists; AnyFile lets Save name a new one.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // By default the dialog asks before overwriting; a save request with ConfirmOverwrite false
  // turns that question off.
  if (save && !request.ConfirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters;
  for (const std::string& f : QtNameFilters(request.Filter)) filters << ToQt(f);
  // An empty filter, or one whose pairs all lack patterns, leaves the dialog without name filters.
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.DefaultExt.empty()) dialog.setDefaultSuffix(ToQt(request.DefaultExt));
  // Preselects the requested file name in the dialog.
  if (!request.FileName.empty()) dialog.selectFile(PathToQt(request.FileName));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  // Even an accepted dialog is checked for an empty selection before the first entry is read.
  if (chosen.isEmpty()) return std::nullopt;
  const std::string path = PathFromQt(chosen.front());
  // Reached only for an accepted choice, so a cancelled dialog leaves the current folder as it
  // was.
  MakeFolderOfFileCurrent(path);
  return path;
}

// Cancelling returns nullopt; an accepted colour is converted back with FromQColor.
std::optional<RGBColor> QtDialogService::PickColor(const RGBColor& initial) {
  QColorDialog dialog(ToQColor(initial), owner_);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FromQColor(dialog.selectedColor());
}

}  // namespace vcl

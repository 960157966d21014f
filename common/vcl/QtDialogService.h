#pragma once
// The dialog service of the running programs: Qt's message boxes, input
// dialog, and Qt's own (not the desktop's) file and colour dialogs, which
// behave the same everywhere, a headless display included. A chosen file's
// folder becomes the process's current folder. Paths are the file system's
// bytes; every other text is cp1252.
#include <QPointer>
#include <QWidget>

#include "common/dialog/DialogService.h"

namespace vcl {

class QtDialogService : public DialogService {
 public:
  // Boxes are centred on `owner` when it is given and still alive. The
  // dialogs store no settings (NoStoredSettings.h).
  explicit QtDialogService(QWidget* owner = nullptr);
  void SetOwner(QWidget* owner) { owner_ = owner; }

  void ShowMessage(const std::string& text) override;
  void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
  void ShowError(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  std::optional<std::string> InputQuery(const std::string& title, const std::string& prompt,
                                        const std::string& initial, int maxLength = 255) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
  std::optional<RGBColor> PickColor(const RGBColor& initial) override;

 private:
  std::optional<std::string> RunFileDialog(const FileDialogRequest& request, bool save);

  QPointer<QWidget> owner_;
};

}  // namespace vcl

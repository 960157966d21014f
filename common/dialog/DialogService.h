#pragma once
// Every message box and dialog of both programs goes through this interface:
// the programs use the Qt one of the control layer, tests a scripted one.
// The Qt one shows at most the first 1000 characters of a box's text.
#include <optional>
#include <string>

struct RGBColor {
  int R = 0, G = 0, B = 0;
  friend bool operator==(const RGBColor&, const RGBColor&) = default;
};

enum class MessageIcon { None, Information, Warning, Error };

struct FileDialogRequest {
  std::string Title;
  std::string InitialDir;        // "" or "." for the current folder
  std::string Filter;            // "Bitmap files (*.bmp)|*.bmp|All (*.*)|*.*", "" for none
  std::string DefaultExt;        // without the dot, "" for none
  std::string FileName;          // preset name
  bool ConfirmOverwrite = false; // save dialogs: ask before replacing a file
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  // A modal box with the text and an OK button (the program's title as caption).
  virtual void ShowMessage(const std::string& text) = 0;
  // A modal box with its own caption and icon, OK button.
  virtual void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) = 0;
  // The application's default error box for an error that ended a handler.
  virtual void ShowError(const std::string& text) = 0;
  // A modal question with Yes and No buttons (the program's title as
  // caption); true for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  // A one-line input dialog; nullopt when cancelled.
  virtual std::optional<std::string> InputQuery(const std::string& title, const std::string& prompt,
                                                const std::string& initial, int maxLength = 255) = 0;
  // File dialogs: the chosen path, nullopt when cancelled. The chosen file's
  // folder becomes the process's current folder.
  virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
  // The colour dialog, starting at `initial`; nullopt when cancelled.
  virtual std::optional<RGBColor> PickColor(const RGBColor& initial) = 0;
};

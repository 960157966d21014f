#pragma once
// The main window ("Sylvora"): a strip across the top of the screen with the
// tab bar that picks the workbench's page, and the buttons "Editor Show",
// "Compile L-system", "Generate Plant", "Animation Show" and "Exit". Being
// created first, it is the application's main window: closing it ends the
// program.
#include <QCloseEvent>
#include <QWidget>

#include <array>
#include <string>

#include "common/vcl/Button.h"
#include "common/vcl/Form.h"
#include "common/vcl/PageControl.h"
#include "common/vcl/Panel.h"
#include "simulator/ui/SylvoraContext.h"

class TForm1 : public vcl::Form {
  Q_OBJECT

 public:
  static constexpr int DesignClientWidth = 792;
  static constexpr int DesignClientHeight = 63;

  // Runs FormCreate (the current folder becomes the start-up folder).
  explicit TForm1(SylvoraContext& ctx);

  vcl::Panel* CoolBar1 = nullptr;
  vcl::PageControl* PageControl1 = nullptr;
  std::array<QWidget*, 8> TabSheets{};  // TabSheet1 to TabSheet8
  vcl::Button* Button1 = nullptr;  // "Editor Show" / "Editor Hide"
  vcl::Button* Button3 = nullptr;  // "Compile L-system"
  vcl::Button* Button4 = nullptr;  // "Generate Plant"
  vcl::Button* Button6 = nullptr;  // "Animation Show"
  vcl::Panel* Panel2 = nullptr;
  vcl::Button* Button5 = nullptr;  // "Exit"

  void FormCreate();
  void FormShow();
  void FormActivate();
  void PageControl1Change();
  void PageControl1MouseMove();
  void Button1Click();
  void Button3Click();
  void Button4Click();
  void Button6Click();
  void Button5Click();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  SylvoraContext& ctx_;
};

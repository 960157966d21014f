#pragma once
// The leaf-shape editor's one window: the leaf view with its zoom slider and
// pop-up menu, the scrolling panel of grid controls, the mouse-event and
// selected-point labels and the "Edit Leaf" list. Its handlers only bind:
// they read a control, call the editor model, show the model's values in the
// controls again and draw.
#include <QScrollArea>

#include <string>

#include "common/dialog/DialogService.h"
#include "common/glfont/BitmapFont.h"
#include "common/text/FormatSettings.h"
#include "common/vcl/Button.h"
#include "common/vcl/ComboBox.h"
#include "common/vcl/Form.h"
#include "common/vcl/Guard.h"
#include "common/vcl/Label.h"
#include "common/vcl/Mouse.h"
#include "common/vcl/Panel.h"
#include "common/vcl/PopupMenu.h"
#include "common/vcl/RichEdit.h"
#include "common/vcl/SpinEdit.h"
#include "common/vcl/TrackBar.h"
#include "leafeditor/model/EditorState.h"
#include "leafeditor/model/ViewSettings.h"
#include "leafeditor/ui/TGLControl.h"

class TForm1 : public vcl::Form {
  Q_OBJECT

 public:
  // The editor's state and the dialogs outlive the window.
  TForm1(EditorState& state, DialogService& dialogs, const FormatSettings& format);
  ~TForm1() override;

  const ViewSettings& View() const { return view_; }

  // --- Controls, by their system names ---
  vcl::Panel* Panel2 = nullptr;
  TGLControl* GLView = nullptr;
  vcl::TrackBar* TrackBar1 = nullptr;  // zoom
  vcl::Panel* Panel1 = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  vcl::Label* Label1 = nullptr;  // last mouse event
  vcl::Label* Label7 = nullptr;  // the selected point
  vcl::Label* Label16 = nullptr;
  vcl::ComboBox* ComboBox1 = nullptr;
  vcl::RichEdit* RichEdit1 = nullptr;  // the leaf library, hidden under the view

  vcl::SpinEdit* SpinEdit2 = nullptr;  // "Column"
  vcl::SpinEdit* SpinEdit3 = nullptr;  // "Row"
  vcl::SpinEdit* SpinEdit6 = nullptr;  // "Source Point"
  vcl::SpinEdit* SpinEdit1 = nullptr;  // "Control Point"
  vcl::Button* BitBtn1 = nullptr;      // up
  vcl::Button* BitBtn2 = nullptr;      // left
  vcl::Button* BitBtn3 = nullptr;      // down
  vcl::Button* BitBtn4 = nullptr;      // right
  vcl::TrackBar* TrackBar2 = nullptr;  // "Point Translation" X, Y, Z
  vcl::TrackBar* TrackBar3 = nullptr;
  vcl::TrackBar* TrackBar4 = nullptr;
  vcl::Button* Button3 = nullptr;      // "Leaf Color"
  vcl::Button* Button1 = nullptr;      // "Default value"
  vcl::TrackBar* TrackBar5 = nullptr;  // "Leaf Scale" X, Y, Z
  vcl::TrackBar* TrackBar6 = nullptr;
  vcl::TrackBar* TrackBar7 = nullptr;
  vcl::Button* Button4 = nullptr;      // "Lock" / "UnLock"
  vcl::SpinEdit* SpinEdit4 = nullptr;  // LValue
  vcl::Label* Label11 = nullptr;       // "->"
  vcl::SpinEdit* SpinEdit5 = nullptr;  // RValue
  vcl::Button* Button2 = nullptr;      // "Set"

  vcl::PopupMenu* PopupMenu1 = nullptr;
  vcl::MenuItem* NewGrid1 = nullptr;
  vcl::MenuItem* OpenLeafLibrary1 = nullptr;
  vcl::MenuItem* Polygon1 = nullptr;
  vcl::MenuItem* UseNormal1 = nullptr;
  vcl::MenuItem* XYZAxis1 = nullptr;
  vcl::MenuItem* HideLeafAxis1 = nullptr;
  vcl::MenuItem* HidePointNumber1 = nullptr;
  vcl::MenuItem* SavetoLeafLibrary1 = nullptr;
  vcl::MenuItem* ClearLibrary1 = nullptr;
  vcl::MenuItem* SetBackgroundColor1 = nullptr;
  vcl::MenuItem* Setline1 = nullptr;
  vcl::MenuItem* SetPointColor1 = nullptr;

  // Follows the selection with the translation sliders, shows the model in
  // the controls and the selected point in Label7, and draws the view again.
  void Render();

 private:
  // Layout (TForm1Layout.cpp).
  void CreateControls();
  void CreateViewArea();
  void CreateGridPanel();
  void CreatePopupMenu();
  void CreateBottomRow();
  void ConnectHandlers();

  void FormCreate();
  void FormShow();

  // The grid's controls (TForm1Grid.cpp).
  void SpinEdit1Change();
  void SpinEdit2Change();
  void SpinEdit3Change();
  void SpinEdit4Change();
  void SpinEdit5Change();
  void SpinEdit6Change();
  void TranslationChange(Axis axis, vcl::TrackBar* bar);
  void ScaleChange(Axis axis, vcl::TrackBar* bar);
  void Button4Click();
  void Button2Click();
  // Shows the model's values in the grid's controls; `typing` is a spin
  // whose text the user is typing and which keeps it until editing ends.
  void ShowGridControls(QWidget* typing = nullptr);
  // After a spin's change: draws (or only shows the controls) without
  // rewriting the spin while the user types into it.
  void AfterSpinChange(vcl::SpinEdit* spin, bool redraw);
  void Draw(QWidget* typing);

  // The view (TForm1View.cpp).
  void CreateContext();
  void PaintView();
  void GLMouseDown(int x, int y);
  void GLMouseMove(int x, int y);
  void GLMouseUp(int x, int y);
  void SwitchClick(vcl::MenuItem* item, DisplaySwitch which);
  void ColourClick(ViewColour which);

  // The leaf library (TForm1Library.cpp).
  void SavetoLeafLibrary1Click();
  void OpenLeafLibrary1Click();
  void ClearLibrary1Click();
  void ComboBox1Change();
  void ShowLibrary();

  EditorState& state_;
  DialogService& dialogs_;
  FormatSettings format_;
  vcl::Guard guard_;
  ViewSettings view_;
  BitmapFont font_;
  bool contextChecked_ = false;
  bool showing_ = false;  // writing the model into the controls: their events do nothing
};

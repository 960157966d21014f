#pragma once
// The workbench ("Simulation"): a borderless window docked below the main
// window at the left edge. It holds eight one-tab page controls, of which the
// main window's tab bar shows exactly one, and the status bar whose first
// panel is the simulator's single feedback line.
//
// Controls are public members under their system names, because the main
// window, the compiler, the generator and the viewer read and write them
// directly. Each page is built in a file of its own (WorkbenchXxxPage.cpp).
#include <QGroupBox>
#include <QScrollArea>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "common/vcl/Button.h"
#include "common/vcl/CheckBox.h"
#include "common/vcl/ComboBox.h"
#include "common/vcl/Edit.h"
#include "common/vcl/Form.h"
#include "common/vcl/Gauge.h"
#include "common/vcl/Image.h"
#include "common/vcl/Label.h"
#include "common/vcl/PageControl.h"
#include "common/vcl/Panel.h"
#include "common/vcl/PopupMenu.h"
#include "common/vcl/ProgressBar.h"
#include "common/vcl/RadioButton.h"
#include "common/vcl/RichEdit.h"
#include "common/vcl/ScrollBar.h"
#include "common/vcl/SpinEdit.h"
#include "common/vcl/StatusBar.h"
#include "common/vcl/TrackBar.h"
#include "common/vcl/UpDown.h"
#include "simulator/capture/CaptureSession.h"
#include "simulator/model/ShapeControls.h"
#include "simulator/ui/ResultBox.h"
#include "simulator/ui/SylvoraContext.h"

class TForm2 : public vcl::Form {
  Q_OBJECT

 public:
  static constexpr int DesignWidth = 486;

  // Runs FormCreate; the main window must exist already.
  explicit TForm2(SylvoraContext& ctx);

  // The page control that the main window's tab `index` (0 to 7) shows.
  vcl::PageControl* PageControlOfTab(int index) const { return pageControls_.at(static_cast<std::size_t>(index)); }
  // Panel 0 of the status bar: the last writer wins, nothing clears it.
  void SetStatusText(std::string_view text) { StatusBar1->SetPanelText(0, text); }
  std::string StatusText() const { return StatusBar1->PanelText(0); }

  // --- The window ---
  vcl::Panel* Panel24 = nullptr;
  vcl::Panel* Panel1 = nullptr;
  vcl::StatusBar* StatusBar1 = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  vcl::PageControl* PageControl1 = nullptr;  // "L-System Editor"
  vcl::PageControl* PageControl2 = nullptr;  // "Growth Function"
  vcl::PageControl* PageControl3 = nullptr;  // "Component"
  vcl::PageControl* PageControl4 = nullptr;  // "Parameter"
  vcl::PageControl* PageControl5 = nullptr;  // "Animation"
  vcl::PageControl* PageControl6 = nullptr;  // "Material"
  vcl::PageControl* PageControl7 = nullptr;  // "Text Editor"
  vcl::PageControl* PageControl8 = nullptr;  // "Help"

  // --- "L-System Editor" page (WorkbenchLSystemPage.cpp) ---
  vcl::Panel* Panel2 = nullptr;
  vcl::RichEdit* RichEdit1 = nullptr;  // the L-system editor
  QGroupBox* GroupBox1 = nullptr;      // "Controls"
  vcl::Edit* MaskEdit1 = nullptr;      // mirrors "Iterations="
  vcl::Edit* MaskEdit2 = nullptr;      // mirrors "Angle="
  vcl::Edit* MaskEdit3 = nullptr;      // mirrors "Diameter="
  vcl::UpDown* UpDown1 = nullptr;
  vcl::UpDown* UpDown2 = nullptr;
  vcl::UpDown* UpDown3 = nullptr;
  vcl::ComboBox* ComboBox2 = nullptr;  // "L-systems": the compiled system's name
  vcl::ProgressBar* ProgressBar1 = nullptr;
  ui::ResultBox* RichEdit2 = nullptr;  // compile report
  vcl::RichEdit* RichEdit8 = nullptr;  // compile log
  ui::ResultBox* RichEdit3 = nullptr;  // tree result
  vcl::PopupMenu* PopupMenu1 = nullptr;
  vcl::MenuItem* NewLsystem1 = nullptr;
  vcl::MenuItem* Copy1 = nullptr;
  vcl::MenuItem* Cut1 = nullptr;
  vcl::MenuItem* Paste1 = nullptr;
  vcl::MenuItem* ClearAll1 = nullptr;

  void RichEdit1Change();
  void UpDown1Click();
  void UpDown2Click();
  void UpDown3Click();
  void NewLsystem1Click();
  void Copy1Click();
  void Cut1Click();
  void Paste1Click();
  void ClearAll1Click();

  // --- "Growth Function" page (WorkbenchGrowthPage.cpp) ---
  vcl::Panel* Panel3 = nullptr;
  QScrollArea* ScrollBox2 = nullptr;
  vcl::Image* Image1 = nullptr;   // internode plot
  vcl::Image* Image2 = nullptr;   // petiole plot
  vcl::Image* Image3 = nullptr;   // leaf length plot
  vcl::Image* Image12 = nullptr;  // leaf width plot
  vcl::Image* Image4 = nullptr;   // apex plot
  vcl::Image* Image5 = nullptr;   // flower plot

  // --- "Component" page (WorkbenchComponentPage.cpp) ---
  vcl::Panel* Panel4 = nullptr;
  vcl::Button* Button5 = nullptr;             // "Open 3D Surface"
  vcl::Button* Button6 = nullptr;             // "New Surface"
  vcl::RadioButton* RadioButton9 = nullptr;   // "Leaf Surface"
  vcl::RadioButton* RadioButton10 = nullptr;  // "Flower Surface"
  vcl::Label* Label16 = nullptr;              // "Select Leaf Type" / "Select Flower Type"
  vcl::ComboBox* ComboBox1 = nullptr;         // the shape names
  vcl::Label* Label22 = nullptr;              // "Leaf Size" / "Flower Size"
  vcl::SpinEdit* SpinEdit5 = nullptr;         // size divisor 1000 / value, arrows only
  vcl::Label* Label28 = nullptr;              // "Leaf Scale" / "Flower Scale"
  vcl::TrackBar* TrackBar11 = nullptr;        // scale X
  vcl::TrackBar* TrackBar12 = nullptr;        // scale Y
  vcl::TrackBar* TrackBar13 = nullptr;        // scale Z
  vcl::Label* Label32 = nullptr;              // "Leaf Angle" / "Flower Angle"
  vcl::TrackBar* TrackBar14 = nullptr;        // angle X
  vcl::TrackBar* TrackBar17 = nullptr;        // angle Y
  vcl::TrackBar* TrackBar18 = nullptr;        // angle Z
  vcl::Label* Label33 = nullptr;              // "Number of Petals"
  vcl::SpinEdit* SpinEdit6 = nullptr;
  QScrollArea* ScrollBox3 = nullptr;
  vcl::Label* Label53 = nullptr;  // "Leaf Shape"
  vcl::Label* Label54 = nullptr;  // "Flower Shape"
  vcl::Image* Image6 = nullptr;   // leaf outline preview
  vcl::Image* Image7 = nullptr;   // flower outline preview
  vcl::RichEdit* RichEdit6 = nullptr;  // hidden: the library last loaded
  // On the "Parameter" page.
  vcl::Label* Label73 = nullptr;        // "Leaf Arrangement"
  vcl::TrackBar* TrackBar31 = nullptr;  // jitters the leaf angles

  void Button5Click();  // LoadSurfaceLibrary
  void Button6Click();
  void ComboBox1Change();  // SelectSurface
  void RadioButton9Click();
  void RadioButton10Click();
  void TrackBar11Change();
  void TrackBar12Change();
  void TrackBar13Change();
  void TrackBar14Change();
  void TrackBar17Change();
  void TrackBar18Change();
  void SpinEdit5Change();
  void SpinEdit6Change();
  void TrackBar31Change();

  // --- "Parameter" page (WorkbenchParameterPage.cpp) ---
  vcl::Panel* Panel5 = nullptr;
  QScrollArea* ScrollBox4 = nullptr;
  vcl::TrackBar* TrackBar10 = nullptr;  // "Initial value of Petiole Angle"
  vcl::TrackBar* TrackBar19 = nullptr;  // "Stem length"
  vcl::TrackBar* TrackBar20 = nullptr;  // "Node Diamter"
  vcl::TrackBar* TrackBar21 = nullptr;  // "Node Birth Rate"
  vcl::TrackBar* TrackBar22 = nullptr;  // "Petiole Length"
  vcl::TrackBar* TrackBar23 = nullptr;  // "Petiole BitAngle"
  vcl::TrackBar* TrackBar27 = nullptr;  // "Short Internod Ratio"
  vcl::TrackBar* TrackBar33 = nullptr;  // "Short Internode Diameter"
  vcl::TrackBar* TrackBar28 = nullptr;  // "Short Petiole Ratio"
  vcl::TrackBar* TrackBar32 = nullptr;  // "Short Petiole Diameter"
  vcl::TrackBar* TrackBar29 = nullptr;  // "Time Step"
  // The per-level factors and the wind: the drawing reads their positions.
  vcl::TrackBar* TrackBar34 = nullptr;  // "Internode Reduce" (length)
  vcl::TrackBar* TrackBar35 = nullptr;  // "Petiole Reduce" (length)
  vcl::TrackBar* TrackBar15 = nullptr;  // "Internode Reduce" (diameter)
  vcl::TrackBar* TrackBar16 = nullptr;  // "Petiole Reduce" (diameter)
  vcl::TrackBar* TrackBar25 = nullptr;  // "Leaf Reduce"
  vcl::TrackBar* TrackBar26 = nullptr;  // "Flower Reduce"
  vcl::TrackBar* TrackBar30 = nullptr;  // "Wind", no handler

  void TrackBar10Change();
  void TrackBar19Change();
  void TrackBar20Change();
  void TrackBar21Change();
  void TrackBar22Change();
  void TrackBar23Change();
  void TrackBar15Change();  // also the handler of TrackBar34 and TrackBar35
  void TrackBar16Change();
  void TrackBar25Change();
  void TrackBar26Change();
  void TrackBar27Change();
  void TrackBar28Change();
  void TrackBar29Change();
  void TrackBar32Change();
  void TrackBar33Change();

  // --- "Animation" page (WorkbenchAnimationPage.cpp) ---
  vcl::Panel* Panel6 = nullptr;
  vcl::TrackBar* TrackBar1 = nullptr;   // rotation in x
  vcl::TrackBar* TrackBar2 = nullptr;   // rotation in y
  vcl::TrackBar* TrackBar3 = nullptr;   // rotation in z
  vcl::TrackBar* TrackBar4 = nullptr;   // translation in x
  vcl::TrackBar* TrackBar5 = nullptr;   // translation in y
  vcl::TrackBar* TrackBar6 = nullptr;   // translation in z
  vcl::TrackBar* TrackBar7 = nullptr;   // "Zoom" (ViewerBars.h)
  vcl::TrackBar* TrackBar8 = nullptr;   // "Velocity Animation"
  vcl::TrackBar* TrackBar9 = nullptr;   // "Scale"
  vcl::TrackBar* TrackBar24 = nullptr;  // "Animation Time Bar" (ViewerBars.h)
  vcl::Label* Label44 = nullptr;  // value beside "Rotation"
  vcl::Label* Label45 = nullptr;  // value beside "Translation"
  vcl::Label* Label46 = nullptr;  // value beside "Zoom"
  vcl::Label* Label47 = nullptr;  // value beside "Velocity Animation"
  vcl::Label* Label48 = nullptr;  // value beside "Scale"
  vcl::Label* Label52 = nullptr;  // value beside "Animation Time Bar"
  // Step buttons: arrows for the rotation, pointing hands for the translation.
  vcl::Button* BitBtn1 = nullptr;   // up: TrackBar2 + 1
  vcl::Button* BitBtn2 = nullptr;   // left: TrackBar3 + 1
  vcl::Button* BitBtn3 = nullptr;   // down: TrackBar2 - 1
  vcl::Button* BitBtn4 = nullptr;   // right: TrackBar3 - 1
  vcl::Button* BitBtn5 = nullptr;   // up: TrackBar5 + 1
  vcl::Button* BitBtn6 = nullptr;   // left: TrackBar4 - 1
  vcl::Button* BitBtn7 = nullptr;   // down: TrackBar5 - 1
  vcl::Button* BitBtn8 = nullptr;   // right: TrackBar4 + 1
  vcl::Button* BitBtn12 = nullptr;  // "Play"
  vcl::Button* BitBtn13 = nullptr;  // "Pause"

  void TrackBar1Change();
  void TrackBar2Change();
  void TrackBar3Change();
  void TrackBar4Change();
  void TrackBar5Change();
  void TrackBar6Change();
  void TrackBar8Change();
  void TrackBar9Change();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn7Click();
  void BitBtn8Click();
  void BitBtn12Click();
  void BitBtn13Click();

  // --- "Capture Image" group of the "Animation" page (WorkbenchCaptureGroup.cpp) ---
  QGroupBox* CaptureGroup = nullptr;
  vcl::RadioButton* RadioButton11 = nullptr;  // "Jpeg Format"
  vcl::RadioButton* RadioButton12 = nullptr;  // "Gif Format (256 Colors)"
  vcl::SpinEdit* SpinEdit7 = nullptr;   // "Start Frame"
  vcl::SpinEdit* SpinEdit8 = nullptr;   // "End Frame"
  vcl::SpinEdit* SpinEdit11 = nullptr;  // "Animation Delay(x10 mS)"
  vcl::SpinEdit* SpinEdit13 = nullptr;  // colour bits, between "for" and "Bits"
  vcl::SpinEdit* SpinEdit12 = nullptr;  // "Jpeg Compression (%)"
  vcl::Button* BitBtn10 = nullptr;      // "Capture Now"
  vcl::Button* BitBtn11 = nullptr;      // "Stop Capture"
  vcl::Gauge* Gauge1 = nullptr;         // "Capture Progress"
  vcl::Image* Image8 = nullptr;         // the last grabbed frame
  // The capture that "Capture Now" arms; the viewer's frame runs its step and
  // its pop-up item "Capture" re-arms it.
  capture::CaptureSession& Capture() { return *capture_; }

  void BitBtn10Click();
  void BitBtn11Click();
  void RadioButton11Click();
  void RadioButton12Click();

  // --- "Material" page (WorkbenchMaterialPage.cpp) ---
  vcl::Panel* Panel7 = nullptr;
  vcl::ScrollBar* ScrollBar1 = nullptr;  // "Red"
  vcl::ScrollBar* ScrollBar2 = nullptr;  // "Green"
  vcl::ScrollBar* ScrollBar3 = nullptr;  // "Blue"
  vcl::SpinEdit* SpinEdit2 = nullptr;    // red, arrows only
  vcl::SpinEdit* SpinEdit3 = nullptr;    // green, arrows only
  vcl::SpinEdit* SpinEdit4 = nullptr;    // blue, arrows only
  vcl::Panel* Panel15 = nullptr;         // "Color": the mixed colour
  RGBColor ColorDialog1Color{0, 0, 0};   // the colour last accepted in ColorDialog1
  // The organs, each with its swatch (MaterialOrgans.h).
  vcl::RadioButton* RadioButton1 = nullptr;  // "Internode", Panel16
  vcl::RadioButton* RadioButton2 = nullptr;  // "Petiole", Panel17
  vcl::RadioButton* RadioButton3 = nullptr;  // "Front Leaf", Panel18
  vcl::RadioButton* RadioButton4 = nullptr;  // "Front Flower", Panel19
  vcl::RadioButton* RadioButton5 = nullptr;  // "Back Leaf", Panel20
  vcl::RadioButton* RadioButton6 = nullptr;  // "Back Flower", Panel21
  vcl::RadioButton* RadioButton7 = nullptr;  // "BackGround", Panel22
  vcl::RadioButton* RadioButton8 = nullptr;  // "Land", Panel23
  vcl::Panel* Panel16 = nullptr;
  vcl::Panel* Panel17 = nullptr;
  vcl::Panel* Panel18 = nullptr;
  vcl::Panel* Panel19 = nullptr;
  vcl::Panel* Panel20 = nullptr;
  vcl::Panel* Panel21 = nullptr;
  vcl::Panel* Panel22 = nullptr;
  vcl::Panel* Panel23 = nullptr;
  vcl::CheckBox* CheckBox3 = nullptr;  // "Set Leaf Texture"
  vcl::ComboBox* ComboBox3 = nullptr;  // the built-in leaf textures
  vcl::Button* BitBtn14 = nullptr;     // "Open Leaf Texture Image"

  void ScrollBar1Change();  // the handler of all three scroll bars
  void SpinEdit2Change();
  void SpinEdit3Change();
  void SpinEdit4Change();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void RadioButton5Click();
  void RadioButton6Click();
  void RadioButton7Click();
  void RadioButton8Click();
  void Panel15Click();
  void CheckBox3Click();
  void ComboBox3Change();
  void BitBtn14Click();

  // --- "Text Editor" page (WorkbenchTextEditorPage.cpp) ---
  vcl::Panel* Panel8 = nullptr;
  vcl::RichEdit* RichEdit7 = nullptr;  // the example L-systems
  vcl::Button* BitBtn9 = nullptr;      // "Save File"
  vcl::Button* BitBtn15 = nullptr;     // "Copy"
  vcl::Button* BitBtn16 = nullptr;     // "Paste"

  void BitBtn9Click();
  void BitBtn15Click();
  void BitBtn16Click();

  // --- "Help" page (WorkbenchHelpPage.cpp) ---
  vcl::Panel* Panel14 = nullptr;
  vcl::RichEdit* RichEdit9 = nullptr;  // the manual

 private:
  void FormCreate();
  void FormShow();

  // One page control with its single sheet, filled by the returned panel.
  vcl::Panel* AddPageControl(vcl::PageControl*& control, std::string_view name, std::string_view caption,
                             std::string_view panelName, int tab);
  // The mouse-over handlers: moving over the bare area of `control` writes `text`.
  void ShowOnMouseMove(QWidget* control, std::string_view text);
  // A file of the start-up folder.
  std::string StartFile(std::string_view name) const;

  void BuildLSystemPage();
  void BuildGrowthPage();
  void BuildComponentPage();
  void BuildParameterPage();
  void BuildAnimationPage();
  void BuildCaptureGroup(int top);
  void BuildMaterialPage();
  void BuildTextEditorPage();
  void BuildHelpPage();

  void WriteBackHeader(int lineIndex, const vcl::Edit* box);

  // Shared steps of the "Component" page's handlers.
  void BuildLeafArrangement(QWidget* parent, int y);
  ShapeMode SelectedShapeMode() const;
  void ShapeModeClick(const vcl::RadioButton* button, ShapeMode mode);
  void ShapeSliderChange(int index);

  // Shared steps of the slider, step button and colour editor handlers.
  void MirrorSlider(const vcl::TrackBar* bar);
  void ParameterSliderChange(const vcl::TrackBar* bar);
  void AnimationSliderChange(const vcl::TrackBar* bar, vcl::Label* valueLabel);
  void SelectOrganColor(const vcl::Panel* swatch);
  void SetColorBars(const RGBColor& color);

  SylvoraContext& ctx_;
  std::array<vcl::PageControl*, 8> pageControls_{};
  std::unique_ptr<capture::CaptureWindows> captureWindows_;
  std::unique_ptr<capture::CaptureFiles> captureFiles_;
  std::unique_ptr<capture::CaptureSession> capture_;
};

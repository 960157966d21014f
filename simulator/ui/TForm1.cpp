/*
 * Builds the main window's tab strip, its buttons and the exit panel at design coordinates. It
 * connects every event through the shared guard and runs FormCreate last. The selected tab drives
 * the workbench: only the workbench page control of the same index stays visible, and its editor
 * may stretch toward the screen's bottom. Showing this window shows the workbench and the viewer.
 * Activating it spreads the window across the screen's width. Exit and closing both call the
 * context's Terminate.
 */
#include "simulator/ui/TForm1.h"

#include <QFont>
#include <QPalette>
#include <QTabBar>

#include <algorithm>

#include "common/dialog/CurrentFolder.h"
#include "common/vcl/Mouse.h"
#include "common/vcl/Naming.h"
#include "simulator/model/LSystemCompiler.h"
#include "simulator/model/PlantGenerator.h"
#include "simulator/model/SimulationStartUp.h"
#include "simulator/ui/Screen.h"
#include "simulator/ui/TForm2.h"
#include "simulator/ui/TfrmCube.h"
#include "simulator/ui/WindowPorts.h"

namespace {

// A tab's sheet name, its caption, and the text written to the workbench's status bar.
struct Tab {
  const char* Sheet;
  const char* Caption;
  const char* Status;
};

const std::array<Tab, 8> kTabs = {{
    {"TabSheet1", "L-System", "L-system page"},
    {"TabSheet2", "Growth Function", "Growth Function page"},
    {"TabSheet3", "Component", "Component page"},
    {"TabSheet4", "Parameter", "Parameter page"},
    {"TabSheet5", "Animation", "Animation page"},
    {"TabSheet6", "Material", "Material page"},
    {"TabSheet7", "Text Editor", "Text Editor page"},
    {"TabSheet8", "Help", "Help page"},
}};

// Panel2 keeps its distance from the window's right edge when the window
// takes the screen's width.
constexpr int kExitPanelFromRight = TForm1::DesignClientWidth - 723;

// The editor's bottom edge, in its parent's coordinates, `margin` pixels
// above the screen's height.
void ReachScreenBottom(QWidget* editor, int margin) {
  // With a 768-pixel screen, an editor at y 100 and a margin of 50, the height is 618. An editor
  // starting lower than that gets a height of 0.
  const int height = ui::ScreenRect().height() - editor->y() - margin;
  editor->resize(editor->width(), std::max(0, height));
}

// Labels and tabs take WindowText while buttons take ButtonText, so both are set.
void SetTextColor(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::ButtonText, color);
  w->setPalette(p);
}

// The font is changed on a copy. A pixel size of 0 keeps the font's size.
QFont Styled(QFont font, bool bold, int pixels = 0) {
  font.setBold(bold);
  // The design's captions were fitted to a narrow face: "Compile L-system"
  // fills its 92 pixels.
  font.setStretch(QFont::Condensed);
  if (pixels > 0) font.setPixelSize(pixels);
  return font;
}

}  // namespace

TForm1::TForm1(SylvoraContext& ctx) : vcl::Form(nullptr, "Form1"), ctx_(ctx) {
  ctx_.Form1 = this;
  setWindowTitle("Sylvora");
  setFont(Styled(font(), false, 11));
  // 792 x 63 until FormActivate widens the window to the screen.
  setFixedSize(DesignClientWidth, DesignClientHeight);

  CoolBar1 = new vcl::Panel(this, "CoolBar1");
  CoolBar1->setFrameStyle(QFrame::NoFrame);
  CoolBar1->setGeometry(0, 0, DesignClientWidth, 64);

  PageControl1 = new vcl::PageControl(CoolBar1, "PageControl1");
  PageControl1->setGeometry(9, 0, 699, 60);
  PageControl1->setFont(Styled(font(), true));
  SetTextColor(PageControl1, Qt::blue);
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    TabSheets[i] = PageControl1->AddPage(kTabs[i].Sheet, kTabs[i].Caption);
  }
  // Children inherit the tab strip's bold font and blue text. The first sheet goes back to plain
  // text in the window's colour, and Button6 is set explicitly below.
  TabSheets[0]->setFont(Styled(font(), false));
  SetTextColor(TabSheets[0], palette().color(QPalette::WindowText));

  Button1 = new vcl::Button(TabSheets[0], "Button1", "Editor Show");
  Button1->setGeometry(6, 4, 75, 25);
  Button3 = new vcl::Button(TabSheets[0], "Button3", "Compile L-system");
  Button3->setGeometry(85, 4, 92, 25);
  Button4 = new vcl::Button(TabSheets[0], "Button4", "Generate Plant");
  Button4->setGeometry(181, 4, 87, 25);
  Button6 = new vcl::Button(TabSheets[4], "Button6", "Animation Show");
  Button6->setGeometry(5, 5, 92, 25);
  Button6->setFont(Styled(font(), false));
  SetTextColor(Button6, Qt::blue);

  // kExitPanelFromRight is 792 - 723 = 69, so on a 1920-pixel screen FormActivate moves this panel
  // to x 1851.
  Panel2 = new vcl::Panel(CoolBar1, "Panel2");
  Panel2->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel2->setGeometry(723, 4, 61, 52);
  Button5 = new vcl::Button(Panel2, "Button5", "Exit");
  Button5->setGeometry(8, 8, 41, 33);
  Button5->setFont(Styled(font(), true, 16));
  SetTextColor(Button5, Qt::blue);

  vcl::Guard& g = ctx_.Guard;
  OnShow.Connect(g, [this] { FormShow(); });
  OnActivate.Connect(g, [this] { FormActivate(); });
  PageControl1->OnChange.Connect(g, [this] { PageControl1Change(); });
  // The tab strip, the tabs and the free strip beside them, not the pages.
  for (QWidget* strip : {static_cast<QWidget*>(PageControl1), static_cast<QWidget*>(PageControl1->tabBar())}) {
    // The tab bar is a child widget that gets its own mouse-move events, so both it and the page
    // control report.
    vcl::Mouse(strip)->OnMouseMove.Connect(g, [this](vcl::ShiftState, int, int) { PageControl1MouseMove(); });
  }
  Button1->OnClick.Connect(g, [this] { Button1Click(); });
  Button3->OnClick.Connect(g, [this] { Button3Click(); });
  Button4->OnClick.Connect(g, [this] { Button4Click(); });
  Button6->OnClick.Connect(g, [this] { Button6Click(); });
  Button5->OnClick.Connect(g, [this] { Button5Click(); });

  // FormCreate runs only after every handler is connected, and through the guard like them.
  g.Run([this] { FormCreate(); });
}

void TForm1::FormCreate() {
  ApplyMainWindowCreate(ctx_.State, CurrentFolderOrDot());
}

void TForm1::FormShow() {
  // The direct call applies tab 0 to the workbench whether or not SetTabIndex fires OnChange.
  PageControl1->SetTabIndex(0);
  PageControl1Change();
  TForm2* workbench = ctx_.Form2;
  workbench->show();
  workbench->raise();
  workbench->repaint();
  ctx_.frmCube->show();
  ctx_.frmCube->raise();
  // The show defaults are applied after the workbench and the viewer are shown.
  ApplyMainWindowShowDefaults(ctx_.State);
  repaint();
  workbench->repaint();
}

void TForm1::FormActivate() {
  const int screenWidth = ui::ScreenRect().width();
  // Each activation puts the window at the top left and replaces the design width with the
  // screen's width. The tab strip keeps 100 pixels free for the exit panel.
  move(0, 0);
  setFixedWidth(screenWidth);
  CoolBar1->resize(screenWidth, CoolBar1->height());
  PageControl1->resize(screenWidth - 100, PageControl1->height());
  Panel2->move(screenWidth - kExitPanelFromRight, Panel2->y());
}

void TForm1::PageControl1Change() {
  const int index = PageControl1->TabIndex();
  // An index outside 0 to 7, such as -1 with no tab selected, changes nothing.
  if (index < 0 || index >= static_cast<int>(kTabs.size())) return;
  TForm2* workbench = ctx_.Form2;
  for (int i = 0; i < static_cast<int>(kTabs.size()); ++i) workbench->PageControlOfTab(i)->setVisible(i == index);
  // Tab 0 stretches the tree result, tab 6 the example L-systems, and tab 7 the manual, each with
  // its own margin.
  if (index == 0) ReachScreenBottom(workbench->RichEdit3, 50);
  if (index == 6) ReachScreenBottom(workbench->RichEdit7, 160);
  if (index == 7) ReachScreenBottom(workbench->RichEdit9, 160);
  workbench->repaint();
}

void TForm1::PageControl1MouseMove() {
  // The selected tab's text, whichever tab the pointer is over.
  const int index = PageControl1->TabIndex();
  if (index < 0 || index >= static_cast<int>(kTabs.size())) return;
  ctx_.Form2->SetStatusText(kTabs[static_cast<std::size_t>(index)].Status);
}

void TForm1::Button1Click() {
  // The design caption says "Editor Show" while the editor is shown, so the
  // caption names the next click's action only from the second click on.
  if (ctx_.State.EditorVisible) {
    // EditorVisible records which state the button's caption belongs to.
    ctx_.Form2->hide();
    ctx_.State.EditorVisible = false;
    Button1->SetCaption("Editor Show");
  } else {
    ctx_.Form2->show();
    ctx_.Form2->raise();
    ctx_.State.EditorVisible = true;
    Button1->SetCaption("Editor Hide");
  }
}

void TForm1::Button3Click() {
  // The port lives only for this compile, which reads the workbench's L-system editor text.
  CompilerWindows port(ctx_);
  lsystem::CompileLSystem(ctx_.State, ctx_.Form2->RichEdit1->Lines(), ctx_.Format, port);
}

void TForm1::Button4Click() {
  GeneratorWindows port(ctx_);
  plant::GeneratePlant(ctx_.State, port);
}

void TForm1::Button6Click() {
  // Clears the state's Busy flag, then shows and raises the viewer and schedules its repaint.
  ctx_.State.Busy = false;
  ctx_.frmCube->show();
  ctx_.frmCube->raise();
  ctx_.frmCube->update();
}

void TForm1::Button5Click() { ctx_.Terminate(); }

void TForm1::closeEvent(QCloseEvent* e) {
  vcl::Form::closeEvent(e);
  // The base handler runs first, then the program is told to end.
  ctx_.Terminate();
}

// The workbench window itself: layout, creation and the show sequence. The
// pages are built in WorkbenchXxxPage.cpp.
#include <QGridLayout>
#include <QVBoxLayout>

#include <filesystem>
#include <string>

#include "common/vcl/Mouse.h"
#include "common/vcl/Naming.h"
#include "simulator/model/SimulationStartUp.h"
#include "simulator/ui/Screen.h"
#include "simulator/ui/TForm1.h"
#include "simulator/ui/TForm2.h"

namespace {

const RGBColor kSilver{192, 192, 192};

// The picture is sized from the image's size at the time of the call, so the image must already
// have its geometry.
void FillWhite(vcl::Image* image) {
  QImage picture(image->size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  image->SetPicture(picture);
}

}  // namespace

TForm2::TForm2(SylvoraContext& ctx)
    : vcl::Form(nullptr, "Form2", Qt::FramelessWindowHint), ctx_(ctx) {
  // Registered in the context before the pages are built and before FormCreate runs, so anything
  // that reaches the workbench through the context during the rest of construction finds it.
  ctx_.Form2 = this;
  setWindowTitle("Simulation");
  QFont font = this->font();
  font.setPointSize(8);
  font.setStretch(QFont::SemiCondensed);
  setFont(font);
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(kSilver.R, kSilver.G, kSilver.B));
  silver.setColor(QPalette::Button, QColor(kSilver.R, kSilver.G, kSilver.B));
  setPalette(silver);
  setAutoFillBackground(true);
  // The 700 height holds only until PlaceBelowMainWindow, in FormCreate, sizes the window from the
  // screen.
  resize(DesignWidth, 700);

  auto* windowLayout = new QVBoxLayout(this);
  windowLayout->setContentsMargins(0, 0, 0, 0);
  Panel24 = new vcl::Panel(this, "Panel24");
  Panel24->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel24->setLineWidth(2);
  windowLayout->addWidget(Panel24);

  auto* panelLayout = new QVBoxLayout(Panel24);
  panelLayout->setContentsMargins(2, 2, 2, 2);
  panelLayout->setSpacing(0);
  ScrollBox1 = new QScrollArea(Panel24);
  vcl::SetName(ScrollBox1, "ScrollBox1");
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  ScrollBox1->setWidgetResizable(true);
  auto* pages = new QWidget;
  pages->setObjectName("ScrollBox1Pages");
  auto* pagesLayout = new QGridLayout(pages);
  pagesLayout->setContentsMargins(0, 0, 0, 0);
  ScrollBox1->setWidget(pages);
  panelLayout->addWidget(ScrollBox1, 1);

  Panel1 = new vcl::Panel(Panel24, "Panel1");
  Panel1->setFixedHeight(25);
  auto* statusLayout = new QVBoxLayout(Panel1);
  statusLayout->setContentsMargins(1, 1, 1, 1);
  StatusBar1 = new vcl::StatusBar(Panel1, "StatusBar1", {300, 100, 50});
  vcl::SetAccessibleName(StatusBar1, "Status");
  statusLayout->addWidget(StatusBar1);
  panelLayout->addWidget(Panel1);

  BuildLSystemPage();
  BuildGrowthPage();
  BuildComponentPage();
  BuildParameterPage();
  BuildAnimationPage();
  BuildMaterialPage();
  BuildTextEditorPage();
  BuildHelpPage();
  // All page controls share one grid cell, so every slot but 0 is hidden. Which control fills a
  // slot comes from the tab index passed to AddPageControl, not from the build order.
  for (std::size_t i = 1; i < pageControls_.size(); ++i) pageControls_[i]->hide();

  OnShow.Connect(ctx_.Guard, [this] { FormShow(); });
  // FormCreate runs now, during construction, while FormShow runs at each show; both go through
  // the guard.
  ctx_.Guard.Run([this] { FormCreate(); });
}

vcl::Panel* TForm2::AddPageControl(vcl::PageControl*& control, std::string_view name, std::string_view caption,
                                   std::string_view panelName, int tab) {
  QWidget* pages = ScrollBox1->widget();
  control = new vcl::PageControl(pages, name);
  static_cast<QGridLayout*>(pages->layout())->addWidget(control, 0, 0);
  // at() throws for a tab index outside pageControls_, and a tab index used twice replaces the
  // control already in that slot.
  pageControls_.at(static_cast<std::size_t>(tab)) = control;
  // Each page control gets one sheet, named after the control with "Sheet" appended. The returned
  // panel fills that sheet and holds the page's widgets.
  QWidget* sheet = control->AddPage(std::string(name) + "Sheet", caption);
  auto* sheetLayout = new QVBoxLayout(sheet);
  sheetLayout->setContentsMargins(0, 0, 0, 0);
  auto* panel = new vcl::Panel(sheet, panelName);
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  sheetLayout->addWidget(panel);
  return panel;
}

void TForm2::ShowOnMouseMove(QWidget* control, std::string_view text) {
  // The text is copied into the handler, so the caller's string_view need not outlive this call.
  vcl::Mouse(control)->OnMouseMove.Connect(
      ctx_.Guard, [this, status = std::string(text)](vcl::ShiftState, int, int) { SetStatusText(status); });
}

std::string TForm2::StartFile(std::string_view name) const {
  // Joins the start-up folder and the name with std::filesystem; a name that is an absolute path
  // replaces the folder.
  return (std::filesystem::path(ctx_.State.StartDir) / std::string(name)).string();
}

void TForm2::PlaceBelowMainWindow() {
  // Uses the main window's outer, framed height. For example, with a 1080-pixel screen and a main
  // window 150 tall, the workbench goes to (0, 150) and is 930 tall.
  const int mainHeight = ctx_.Form1->frameGeometry().height();
  move(0, mainHeight);
  resize(DesignWidth, ui::ScreenRect().height() - mainHeight);
}

void TForm2::FormCreate() {
  PlaceBelowMainWindow();
  // Filled here, after every page has set its image geometries, because FillWhite sizes each
  // picture from its image's current size.
  for (vcl::Image* image : {Image1, Image2, Image3, Image12, Image4, Image5, Image6, Image7}) FillWhite(image);
  // TrackBar9 is the Scale slider built on the Animation page; its start position goes in with the
  // creation settings.
  ApplyWorkbenchCreate(ctx_.State, TrackBar9->Position());
  update();
}

void TForm2::FormShow() {
  // Each file that cannot be loaded gets its own error box, and the rest of
  // the sequence still runs, so the parameters and the shape mode are set
  // whether the start-up folder holds its files or not.
  ctx_.Guard.Run([this] { RichEdit7->LoadFromFile(StartFile("LsysExam.Lsys")); });
  ctx_.Guard.Run([this] { RichEdit9->LoadFromFile(StartFile("Manual.hlp")); });

  // The control values are copied into plain fields, so the model applies them without touching
  // the widgets.
  WorkbenchShowControls c;
  c.TrackBar10 = TrackBar10->Position();
  c.TrackBar23 = TrackBar23->Position();
  c.TrackBar21 = TrackBar21->Position();
  c.TrackBar20 = TrackBar20->Position();
  c.TrackBar19 = TrackBar19->Position();
  c.TrackBar22 = TrackBar22->Position();
  c.TrackBar27 = TrackBar27->Position();
  c.TrackBar28 = TrackBar28->Position();
  c.TrackBar32 = TrackBar32->Position();
  c.TrackBar33 = TrackBar33->Position();
  c.RadioButton11 = RadioButton11->Checked();
  c.RadioButton12 = RadioButton12->Checked();
  c.TrackBar29 = TrackBar29->Position();
  c.SpinEdit6 = SpinEdit6->Value();
  ApplyWorkbenchShowParameters(ctx_.State, c);

  // The shape radio buttons are set from the state after the parameters are applied, so they show
  // the state's leaf mode rather than the built default.
  if (ctx_.State.LeafMode) {
    RadioButton9->SetChecked(true);
  } else {
    RadioButton10->SetChecked(true);
  }
  // Repaints at once, where FormCreate only queues an update.
  repaint();
}

// The window's controls, in their places (client pixels), with their
// captions, ranges and start values.
#include <QPalette>
#include <QStyle>

#include "common/vcl/Naming.h"
#include "leafeditor/ui/TForm1.h"

namespace {

// The box keeps this fixed size inside ScrollBox1: the lowest controls, SpinEdit4 at y 426 and 22
// high and Button2 at y 425 and 24 high, end at 448 and 449, inside the 460.
constexpr int kContentWidth = 182;  // the scroll box's area left of its scroll bar
constexpr int kContentHeight = 460;

// Places the label at (x, y) and sizes it to its caption; blue gives section headings blue text
// through the palette.
vcl::Label* MakeLabel(QWidget* parent, const char* name, const char* caption, int x, int y, bool blue = false) {
  auto* label = new vcl::Label(parent, name, caption);
  label->move(x, y);
  label->adjustSize();
  if (blue) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
  }
  return label;
}

// The range is set before the value so the start value is taken within the intended bounds. Column
// and Row step by 2 from 3 and 5, so their arrows give 3, 5, 7, 9 and 11.
vcl::SpinEdit* MakeSpin(QWidget* parent, const char* name, const char* accessible, QRect place, int min, int max,
                        int value, int increment = 1) {
  auto* spin = new vcl::SpinEdit(parent, name);
  vcl::SetAccessibleName(spin, accessible);
  spin->setGeometry(place);
  spin->SetRange(min, max);
  spin->SetValue(value);
  spin->SetIncrement(increment);
  return spin;
}

// Every slider shares the range -200 to 200, with a tick every 20 steps, 21 ticks in all.
vcl::TrackBar* MakeSlider(QWidget* parent, const char* name, const char* accessible, QRect place, int position) {
  auto* bar = new vcl::TrackBar(parent, name);
  vcl::SetAccessibleName(bar, accessible);
  bar->setGeometry(place);
  bar->SetRange(-200, 200);
  bar->SetPosition(position);
  bar->SetFrequency(20);
  return bar;
}

vcl::Button* MakeButton(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* button = new vcl::Button(parent, name, caption);
  button->setGeometry(place);
  return button;
}

// An icon-only 25 by 24 button; its accessible name stands in for the caption it lacks.
vcl::Button* MakeArrowButton(QWidget* parent, const char* name, const char* accessible, QStyle::StandardPixmap arrow,
                             QPoint at) {
  auto* button = new vcl::Button(parent, name);
  vcl::SetAccessibleName(button, accessible);
  button->setIcon(button->style()->standardIcon(arrow));
  button->setGeometry(QRect(at, QSize(25, 24)));
  return button;
}

}  // namespace

void TForm1::CreateControls() {
  // Under the view panel and covered by it: the library is never shown.
  RichEdit1 = new vcl::RichEdit(this, "RichEdit1");
  vcl::SetAccessibleName(RichEdit1, "Leaf library");
  // Created before Panel2, so the later sibling stacks above it; the place only matters if the
  // editor is ever shown.
  RichEdit1->setGeometry(48, 192, 193, 129);
  RichEdit1->SetWordWrap(false);
  RichEdit1->SetKeptWhileHidden(true);  // a library of megabytes is never laid out
  RichEdit1->hide();

  // The view area is made before the popup menu, which attaches to Panel2 and needs it to exist.
  CreateViewArea();
  CreateGridPanel();
  CreateBottomRow();
  CreatePopupMenu();
}

void TForm1::CreateViewArea() {
  Panel2 = new vcl::Panel(this, "Panel2");
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel2->setLineWidth(1);
  Panel2->setGeometry(8, 8, 329, 361);

  // The view has the panel's full size from the panel's corner; the border
  // covers its last pixels, as a child at (0, 0) of a bordered panel would be.
  GLView = new TGLControl(Panel2, "GLView");
  vcl::SetAccessibleName(GLView, "Leaf view");
  // frameWidth() is the sunken border's 1 pixel, so the view starts at (1, 1) inside the panel.
  GLView->setGeometry(Panel2->frameWidth(), Panel2->frameWidth(), 329, 361);
  // A click or Tab gives the view the focus, so that the keyboard opens its menu.
  GLView->setFocusPolicy(Qt::StrongFocus);

  TrackBar1 = new vcl::TrackBar(this, "TrackBar1", Qt::Vertical);
  vcl::SetAccessibleName(TrackBar1, "Zoom");
  TrackBar1->setGeometry(338, 3, 31, 372);
  // Positions 30 to 150 put the scene 3 to 15 units from the eye, and the start position 70 puts
  // it at 7 units; the arrow keys move 2 and the page keys 4.
  TrackBar1->SetRange(30, 150);
  TrackBar1->SetPosition(70);
  TrackBar1->SetLineSize(2);
  TrackBar1->SetPageSize(4);
  TrackBar1->SetFrequency(2);
  TrackBar1->setTickPosition(QSlider::TicksRight);
}

void TForm1::CreateGridPanel() {
  Panel1 = new vcl::Panel(this, "Panel1");
  Panel1->setGeometry(368, 8, 201, 361);
  ScrollBox1 = new QScrollArea(Panel1);
  vcl::SetNames(ScrollBox1, "ScrollBox1", "Grid controls");
  ScrollBox1->setGeometry(Panel1->contentsRect());
  // With horizontal scrolling off and the vertical bar always shown, the width left for the box
  // stays the same as it scrolls.
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* box = new QWidget;
  box->setObjectName("ScrollBoxArea");
  box->setFixedSize(kContentWidth, kContentHeight);

  MakeLabel(box, "Label2", "Column", 8, 6);
  SpinEdit2 = MakeSpin(box, "SpinEdit2", "Column", {8, 22, 50, 22}, 3, 11, 3, 2);
  MakeLabel(box, "Label3", "Row", 64, 6);
  SpinEdit3 = MakeSpin(box, "SpinEdit3", "Row", {64, 22, 50, 22}, 3, 11, 5, 2);
  MakeLabel(box, "Label4", "Source Point", 120, 6);
  // Source Point, Control Point, LValue and RValue allow 1 to 121 at build time; ShowGridControls
  // replaces these ranges with the model's once the start-up draws.
  SpinEdit6 = MakeSpin(box, "SpinEdit6", "Source Point", {120, 22, 54, 22}, 1, 121, 1);

  MakeLabel(box, "Label5", "Control Point", 8, 54, true);
  BitBtn1 = MakeArrowButton(box, "BitBtn1", "Point above", QStyle::SP_ArrowUp, {78, 72});
  BitBtn2 = MakeArrowButton(box, "BitBtn2", "Point to the left", QStyle::SP_ArrowLeft, {38, 99});
  SpinEdit1 = MakeSpin(box, "SpinEdit1", "Control Point", {66, 100, 50, 22}, 1, 121, 1);
  BitBtn4 = MakeArrowButton(box, "BitBtn4", "Point to the right", QStyle::SP_ArrowRight, {119, 99});
  BitBtn3 = MakeArrowButton(box, "BitBtn3", "Point below", QStyle::SP_ArrowDown, {78, 126});

  MakeLabel(box, "Label6", "Point Translation", 8, 158, true);
  MakeLabel(box, "Label8", "X-Axis", 8, 180);
  TrackBar2 = MakeSlider(box, "TrackBar2", "Point Translation X-Axis", {46, 174, 130, 26}, 0);
  MakeLabel(box, "Label9", "Y-Axis", 8, 208);
  TrackBar3 = MakeSlider(box, "TrackBar3", "Point Translation Y-Axis", {46, 202, 130, 26}, 0);
  MakeLabel(box, "Label10", "Z-Axis", 8, 236);
  TrackBar4 = MakeSlider(box, "TrackBar4", "Point Translation Z-Axis", {46, 230, 130, 26}, 0);

  Button3 = MakeButton(box, "Button3", "Leaf Color", {8, 264, 80, 24});
  Button1 = MakeButton(box, "Button1", "Default value", {94, 264, 82, 24});

  MakeLabel(box, "Label12", "Leaf Scale", 8, 298, true);
  MakeLabel(box, "Label13", "X-Axis", 8, 320);
  TrackBar5 = MakeSlider(box, "TrackBar5", "Leaf Scale X-Axis", {46, 314, 86, 26}, 0);
  MakeLabel(box, "Label14", "Y-Axis", 8, 348);
  TrackBar6 = MakeSlider(box, "TrackBar6", "Leaf Scale Y-Axis", {46, 342, 86, 26}, 0);
  MakeLabel(box, "Label15", "Z-Axis", 8, 376);
  // The Z scale starts at 1 and X and Y at 0, until ShowGridControls writes the model's positions.
  TrackBar7 = MakeSlider(box, "TrackBar7", "Leaf Scale Z-Axis", {46, 370, 86, 26}, 1);
  // Button4 sits beside the Y slider, next to the three scale sliders whose enabling it switches.
  Button4 = MakeButton(box, "Button4", "Lock", {136, 342, 42, 24});

  MakeLabel(box, "Label17", "Set Point  LValue -> RValue", 8, 406, true);
  SpinEdit4 = MakeSpin(box, "SpinEdit4", "LValue", {8, 426, 50, 22}, 1, 121, 1);
  // Kept as a member so that ConnectHandlers can bind a click on it through vcl::Mouse.
  Label11 = MakeLabel(box, "Label11", "->", 64, 430);
  SpinEdit5 = MakeSpin(box, "SpinEdit5", "RValue", {82, 426, 50, 22}, 1, 121, 1);
  Button2 = MakeButton(box, "Button2", "Set", {138, 425, 40, 24});

  // The box goes to the scroll area last, after all its children exist; the scroll area then owns
  // it.
  ScrollBox1->setWidget(box);
}

void TForm1::CreateBottomRow() {
  Label1 = MakeLabel(this, "Label1", ">", 9, 377);
  // Fixed at 120 pixels, reaching across to Label7, so a change of mouse text never resizes it.
  Label1->setFixedWidth(120);
  Label7 = MakeLabel(this, "Label7", "Label7", 128, 376);
  // The whole of the point and its coordinates shows, however long.
  Label7->SetAutoSize(true);
  Label16 = MakeLabel(this, "Label16", "Edit Leaf", 376, 376);
  // DropDownList: a leaf can only be chosen from the list, not typed.
  ComboBox1 = new vcl::ComboBox(this, "ComboBox1", vcl::ComboStyle::DropDownList);
  vcl::SetAccessibleName(ComboBox1, "Edit Leaf");
  ComboBox1->setGeometry(421, 371, 148, 22);
}

void TForm1::CreatePopupMenu() {
  PopupMenu1 = new vcl::PopupMenu(this, "PopupMenu1");
  NewGrid1 = PopupMenu1->AddItem("NewGrid1", "New Grid");
  OpenLeafLibrary1 = PopupMenu1->AddItem("OpenLeafLibrary1", "Open Leaf Library");
  Polygon1 = PopupMenu1->AddItem("Polygon1", "Polygon");
  UseNormal1 = PopupMenu1->AddItem("UseNormal1", "Use Normal");
  XYZAxis1 = PopupMenu1->AddItem("XYZAxis1", "Hide XYZ-Axis");
  HideLeafAxis1 = PopupMenu1->AddItem("HideLeafAxis1", "Hide Leaf-Axis");
  HidePointNumber1 = PopupMenu1->AddItem("HidePointNumber1", "Hide Point Number");
  SavetoLeafLibrary1 = PopupMenu1->AddItem("SavetoLeafLibrary1", "Save to Leaf Library");
  ClearLibrary1 = PopupMenu1->AddItem("ClearLibrary1", "Clear Library");
  SetBackgroundColor1 = PopupMenu1->AddItem("SetBackgroundColor1", "Set Background Color");
  Setline1 = PopupMenu1->AddItem("Setline1", "Set Line Color");
  SetPointColor1 = PopupMenu1->AddItem("SetPointColor1", "Set Point Color");
  // The view passes its context-menu requests on to the panel.
  PopupMenu1->AttachTo(Panel2);
}

// "L-System Editor" page: the editor with its header boxes and pop-up menu,
// the compile progress, report and log, and the tree result.
#include <QFont>

#include <string>
#include <vector>

#include "common/vcl/Naming.h"
#include "simulator/ui/HeaderMirroring.h"
#include "simulator/ui/TForm2.h"

namespace {

// Takes the font by value and returns the changed copy, so the widget's own font is untouched
// until setFont.
QFont BoldPixels(QFont font, int pixels) {
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// A function-local static, built on first use and returned by reference. Unlike the start-up text
// at 267, it has an Endrule line.
const std::vector<std::string>& NewLSystemLines() {
  static const std::vector<std::string> lines = {
      "Plant{", "     Iterations=1", "     Angle=45", "     Diameter=1", "     Axiom=I", "     Endrule", "}"};
  return lines;
}

}  // namespace

// Creates the editor, the header boxes with their arrows, the L-system list, the progress bar, the
// three report boxes and the editor's pop-up menu. Handlers are connected last.
void TForm2::BuildLSystemPage() {
  Panel2 = AddPageControl(PageControl1, "PageControl1", "L-System Editor", "Panel2", 0);

  RichEdit1 = new vcl::RichEdit(Panel2, "RichEdit1");
  vcl::SetAccessibleName(RichEdit1, "L-system Editor");
  RichEdit1->setGeometry(4, 4, 300, 280);
  RichEdit1->setFont(BoldPixels(RichEdit1->font(), 13));
  RichEdit1->SetWordWrap(false);
  RichEdit1->SetLines({"Plant{", "     Iterations=1", "     Angle=45", "     Diameter=1", "     Axiom=I", "}"});

  GroupBox1 = new QGroupBox("Controls", Panel2);
  vcl::SetName(GroupBox1, "GroupBox1");
  GroupBox1->setGeometry(310, 0, 160, 190);
  struct HeaderBox {
    vcl::Edit*& Box;
    vcl::UpDown*& Arrows;
    const char* BoxName;
    const char* UpDownName;
    const char* Caption;
    int Max;
  };
  // All three rows start at 0; the iteration count may reach 1000, while angle and diameter stop
  // at 100.
  const HeaderBox boxes[] = {
      {MaskEdit1, UpDown1, "MaskEdit1", "UpDown1", "Iteration", 1000},
      {MaskEdit2, UpDown2, "MaskEdit2", "UpDown2", "Angle", 100},
      {MaskEdit3, UpDown3, "MaskEdit3", "UpDown3", "Diameter", 100},
  };
  // Rows land at y = 20, 50 and 80. The last box ends at 102, above the list caption at 116.
  int y = 20;
  for (const HeaderBox& h : boxes) {
    auto* label = new vcl::Label(GroupBox1, std::string("Label") + h.Caption, h.Caption);
    label->setGeometry(8, y + 3, 60, 16);
    h.Box = new vcl::Edit(GroupBox1, h.BoxName);
    vcl::SetAccessibleName(h.Box, h.Caption);
    h.Box->setGeometry(70, y, 64, 22);
    h.Arrows = new vcl::UpDown(GroupBox1, h.UpDownName, ctx_.Format);
    vcl::SetAccessibleName(h.Arrows, h.Caption);
    h.Arrows->setGeometry(134, y, 17, 22);
    h.Arrows->Associate(h.Box);
    h.Arrows->SetRange(0, h.Max);
    h.Arrows->SetPosition(0);
    // Shows 0 to match the arrows' position until the editor text is read into the boxes.
    h.Box->SetText("0");
    y += 30;
  }
  auto* systemsLabel = new vcl::Label(GroupBox1, "LabelLsystems", "L-systems");
  systemsLabel->setGeometry(8, 116, 100, 16);
  ComboBox2 = new vcl::ComboBox(GroupBox1, "ComboBox2");
  vcl::SetAccessibleName(ComboBox2, "L-systems");
  ComboBox2->setGeometry(8, 134, 144, 24);
  ComboBox2->SetText("Plant");

  ProgressBar1 = new vcl::ProgressBar(Panel2, "ProgressBar1");
  vcl::SetAccessibleName(ProgressBar1, "Compile progress");
  ProgressBar1->setGeometry(310, 196, 160, 18);
  ProgressBar1->SetRange(0, 100);
  ProgressBar1->SetPosition(0);

  RichEdit8 = new vcl::RichEdit(Panel2, "RichEdit8");
  vcl::SetAccessibleName(RichEdit8, "L-system Syntax error");
  RichEdit8->setGeometry(4, 290, 466, 92);
  RichEdit8->SetWordWrap(false);
  RichEdit8->SetText("L-system Compiles");

  RichEdit2 = new ui::ResultBox(Panel2, "RichEdit2");
  vcl::SetAccessibleName(RichEdit2, "L-system Result");
  RichEdit2->setGeometry(4, 388, 466, 220);
  RichEdit2->SetText("L-system Results");

  RichEdit3 = new ui::ResultBox(Panel2, "RichEdit3");
  vcl::SetAccessibleName(RichEdit3, "Tree Result");
  RichEdit3->setGeometry(4, 614, 466, 240);
  RichEdit3->SetText("Tree Results");

  // The menu is owned by the form but shown only from the editor.
  PopupMenu1 = new vcl::PopupMenu(this, "PopupMenu1");
  NewLsystem1 = PopupMenu1->AddItem("NewLsystem1", "New L-system");
  Copy1 = PopupMenu1->AddItem("Copy1", "Copy");
  Cut1 = PopupMenu1->AddItem("Cut1", "Cut");
  Paste1 = PopupMenu1->AddItem("Paste1", "Paste");
  ClearAll1 = PopupMenu1->AddItem("ClearAll1", "Clear All");
  RichEdit1->SetPopupMenu(PopupMenu1);

  vcl::Guard& g = ctx_.Guard;
  // Connected after the design text is in place: the boxes start at "0".
  RichEdit1->OnChange.Connect(g, [this] { RichEdit1Change(); });
  UpDown1->OnClick.Connect(g, [this](vcl::UpDownButton) { UpDown1Click(); });
  UpDown2->OnClick.Connect(g, [this](vcl::UpDownButton) { UpDown2Click(); });
  UpDown3->OnClick.Connect(g, [this](vcl::UpDownButton) { UpDown3Click(); });
  NewLsystem1->OnClick.Connect(g, [this] { NewLsystem1Click(); });
  Copy1->OnClick.Connect(g, [this] { Copy1Click(); });
  Cut1->OnClick.Connect(g, [this] { Cut1Click(); });
  Paste1->OnClick.Connect(g, [this] { Paste1Click(); });
  ClearAll1->OnClick.Connect(g, [this] { ClearAll1Click(); });

  ShowOnMouseMove(RichEdit1, "L-system Editor");
  ShowOnMouseMove(RichEdit2, "L-system Result");
  ShowOnMouseMove(RichEdit8, "L-system Syntax error");
  ShowOnMouseMove(RichEdit3, "Tree Result");
  ShowOnMouseMove(Panel2, "L-system Editor page");
}

void TForm2::RichEdit1Change() {
  MaskEdit1->SetText(ui::HeaderBoxText(RichEdit1->Line(1), ui::IterationsKeyLength));
  MaskEdit2->SetText(ui::HeaderBoxText(RichEdit1->Line(2), ui::AngleKeyLength));
  MaskEdit3->SetText(ui::HeaderBoxText(RichEdit1->Line(3), ui::DiameterKeyLength));
}

// Rebuilds the header line from its present text and the box's text, so only the value part is
// replaced.
void TForm2::WriteBackHeader(int lineIndex, const vcl::Edit* box) {
  RichEdit1->SetLine(lineIndex, ui::HeaderLineWithValue(RichEdit1->Line(lineIndex), box->Text()));
}

// Each arrow writes its box back to the same line index that RichEdit1Change reads it from.
void TForm2::UpDown1Click() { WriteBackHeader(1, MaskEdit1); }
void TForm2::UpDown2Click() { WriteBackHeader(2, MaskEdit2); }
void TForm2::UpDown3Click() { WriteBackHeader(3, MaskEdit3); }

// Replaces the whole editor text with the new-system template, discarding what was there.
void TForm2::NewLsystem1Click() { RichEdit1->SetLines(NewLSystemLines()); }
void TForm2::Copy1Click() { RichEdit1->CopyToClipboard(); }
void TForm2::Cut1Click() { RichEdit1->CutToClipboard(); }
void TForm2::Paste1Click() { RichEdit1->PasteFromClipboard(); }
void TForm2::ClearAll1Click() { RichEdit1->Clear(); }

// "Growth Function" page: the growth data text with "Read Data" and "Fit
// Curve", the four logistic parameters with their up-down buttons, the
// organ choice, the plot scale, and the six plot images one below the other
// in their scroll box. The fit and the plots are model code
// (GrowthFit.h, GrowthPlot.h) that reaches the controls through the page's
// port below.
#include <algorithm>
#include <optional>
#include <string>

#include "common/dialog/CurrentFolder.h"
#include "common/vcl/Label.h"
#include "common/vcl/Naming.h"
#include "simulator/model/BitmapWriter.h"
#include "simulator/model/GrowthDataFile.h"
#include "simulator/model/GrowthFit.h"
#include "simulator/model/GrowthPlot.h"
#include "simulator/ui/RgbPictures.h"
#include "simulator/ui/TForm2.h"

namespace {

// Adapter that gives the growth model code (FitGrowthCurve, DrawGrowthCurve and the up-down
// handlers) reach to this page's controls through GrowthPagePort. One is built on the stack for
// each click handler and holds references to the page and the dialog service, so it must not
// outlive that call. It holds the page by const reference yet still changes controls, because the
// page's members are pointers to them.
class GrowthPageControls final : public GrowthPagePort {
 public:
  GrowthPageControls(const TForm2& page, DialogService& dialogs) : page_(page), dialogs_(dialogs) {}

  void ShowMessage(const std::string& text) override { dialogs_.ShowMessage(text); }
  std::string EditText(GrowthEdit box) const override { return Box(box)->Text(); }
  void SetEditText(GrowthEdit box, const std::string& text) override { Box(box)->SetText(text); }
  // Index into RadioGroup1's captions, in the order set at 119: Internode, Petiole, Leaf Length,
  // Leaf Width, Apex, Flower, All.
  int FunctionItem() const override { return page_.RadioGroup1->ItemIndex(); }
  void SetFunctionItem(int item) override { page_.RadioGroup1->SetItemIndex(item); }
  // SpinEdit1's range is set to 1..10 when the page is built.
  std::int32_t ImageScalingValue() const override { return page_.SpinEdit1->Value(); }
  // The item goes through GrowthPlotImage, so an out-of-range item reports the size of the first
  // or last plot image rather than failing.
  PlotSize PlotSizeOf(int item) const override {
    const vcl::Image* image = page_.GrowthPlotImage(item);
    return {image->width(), image->height()};
  }
  void ShowPlot(int item, const RgbImage& picture) override {
    vcl::Image* image = page_.GrowthPlotImage(item);
    image->SetPicture(ToQImage(picture));
    image->repaint();  // at once: the fit's message boxes may follow
  }

 private:
  // Maps each parameter to its edit box as the table at 99 creates them; any value other than
  // Bottom, Top or Slope falls to Edit4, the Tmid box.
  vcl::Edit* Box(GrowthEdit box) const {
    switch (box) {
      case GrowthEdit::Bottom: return page_.Edit1;
      case GrowthEdit::Top: return page_.Edit2;
      case GrowthEdit::Slope: return page_.Edit3;
      default: return page_.Edit4;
    }
  }

  const TForm2& page_;
  DialogService& dialogs_;
};

}  // namespace

// Builds the page's controls at fixed pixel positions, then connects the handlers only after every
// control exists and holds its start value. For example, SpinEdit1 gets its value 2 before its
// OnChange is connected at 160, so building the page starts no fit.
void TForm2::BuildGrowthPage() {
  Panel3 = AddPageControl(PageControl2, "PageControl2", "Growth Function", "Panel3", 1);

  auto* dataLabel = new vcl::Label(Panel3, "Label1", "Actual Data");
  dataLabel->setGeometry(8, 4, 200, 16);
  RichEdit4 = new vcl::RichEdit(Panel3, "RichEdit4");
  vcl::SetAccessibleName(RichEdit4, "Actual Data");
  RichEdit4->setGeometry(8, 20, 154, 172);
  RichEdit4->SetWordWrap(false);
  RichEdit4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  Button1 = new vcl::Button(Panel3, "Button1", "Read Data");
  Button1->setGeometry(212, 20, 80, 24);
  Button2 = new vcl::Button(Panel3, "Button2", "Fit Curve");
  Button2->setGeometry(298, 20, 80, 24);
  Button4 = new vcl::Button(Panel3, "Button4", "Save Image");
  Button4->setGeometry(384, 20, 80, 24);
  Button3 = new vcl::Button(Panel3, "Button3", "Approximate");
  Button3->setGeometry(384, 50, 80, 24);
  Button3->hide();

  auto* scalingLabel = new vcl::Label(Panel3, "Label2", "Image Scaling");
  scalingLabel->setGeometry(212, 53, 80, 16);
  SpinEdit1 = new vcl::SpinEdit(Panel3, "SpinEdit1");
  vcl::SetAccessibleName(SpinEdit1, "Image Scaling");
  SpinEdit1->setGeometry(298, 50, 56, 22);
  SpinEdit1->SetRange(1, 10);
  SpinEdit1->SetValue(2);

  // Its members are references to the form's pointer members, so assigning p.Box and p.Arrows in
  // the loop fills Edit1..Edit4 and UpDown4..UpDown7 themselves.
  struct Parameter {
    vcl::Edit*& Box;
    vcl::UpDown*& Arrows;
    const char* BoxName;
    const char* UpDownName;
    const char* Caption;
    int Min;
    int X, Y;
  };
  // Slope alone may go negative (down to -100). Every parameter tops out at 100 and starts at
  // position 0.
  const Parameter parameters[] = {
      {Edit1, UpDown4, "Edit1", "UpDown4", "Bottom", 0, 212, 80},
      {Edit2, UpDown5, "Edit2", "UpDown5", "Top", 0, 340, 80},
      {Edit3, UpDown6, "Edit3", "UpDown6", "Slope", -100, 212, 106},
      {Edit4, UpDown7, "Edit4", "UpDown7", "Tmid", 0, 340, 106},
  };
  // For each parameter, the label sits at X, the 64-wide box at X+42 and the arrows at X+106. For
  // Bottom that gives the box at 254..318 and the arrows at 318..335.
  for (const Parameter& p : parameters) {
    auto* label = new vcl::Label(Panel3, std::string(p.BoxName) + "Label", p.Caption);
    label->setGeometry(p.X, p.Y + 3, 40, 16);
    p.Box = new vcl::Edit(Panel3, p.BoxName);
    vcl::SetAccessibleName(p.Box, p.Caption);
    p.Box->setGeometry(p.X + 42, p.Y, 64, 22);
    p.Arrows = new vcl::UpDown(Panel3, p.UpDownName, ctx_.Format);
    vcl::SetAccessibleName(p.Arrows, p.Caption);
    p.Arrows->setGeometry(p.X + 106, p.Y, 17, 22);
    p.Arrows->Associate(p.Box);
    p.Arrows->SetRange(p.Min, 100);
    p.Arrows->SetPosition(0);
  }

  RadioGroup1 = new vcl::RadioGroup(Panel3, "RadioGroup1", "Select Function",
                                    {"Internode", "Petiole", "Leaf Length", "Leaf Width", "Apex", "Flower", "All"});
  RadioGroup1->SetColumns(4);
  // Four columns need the room of their longest captions ("Leaf Length");
  // the page ends at 470, so the data box is narrowed to make way for them.
  RadioGroup1->setGeometry(170, 130, 300, 62);
  RadioGroup1->SetItemIndex(AllFunctions);

  ScrollBox2 = new QScrollArea(Panel3);
  vcl::SetName(ScrollBox2, "ScrollBox2");
  ScrollBox2->setWidgetResizable(true);
  ScrollBox2->setGeometry(4, 196, 466, 600);
  auto* plots = new QWidget;
  plots->setObjectName("ScrollBox2Plots");
  struct Plot {
    vcl::Image*& Image;
    const char* Name;
    const char* Caption;
  };
  // This order must match the array in GrowthPlotImage (Image12 sits between Image3 and Image4),
  // because model code addresses plots by that index.
  const Plot rows[] = {
      {Image1, "Image1", "Internode Function (I, i)"}, {Image2, "Image2", "Petiole Function (P, p)"},
      {Image3, "Image3", "Leaf Length Function (L)"},  {Image12, "Image12", "Leaf Width Function (L)"},
      {Image4, "Image4", "Apex Function (A)"},         {Image5, "Image5", "Flower Function (F)"},
  };
  int y = 4;
  for (const Plot& p : rows) {
    auto* label = new vcl::Label(plots, std::string(p.Name) + "Label", p.Caption);
    label->setGeometry(4, y, 300, 16);
    p.Image = new vcl::Image(plots, p.Name);
    vcl::SetAccessibleName(p.Image, p.Caption);
    p.Image->setGeometry(4, y + 18, 179, 123);
    // Each row takes 149 pixels: 18 for the caption, 123 for the image and an 8 gap. After six
    // rows y is 4 + 6 × 149 = 898, taller than the 600-high scroll box, so it scrolls.
    y += 18 + 123 + 8;
  }
  plots->setMinimumSize(440, y);
  ScrollBox2->setWidget(plots);

  vcl::Guard& g = ctx_.Guard;
  Button1->OnClick.Connect(g, [this] { Button1Click(); });
  Button2->OnClick.Connect(g, [this] { Button2Click(); });
  Button3->OnClick.Connect(g, [this] { Button3Click(); });
  Button4->OnClick.Connect(g, [this] { Button4Click(); });
  SpinEdit1->OnChange.Connect(g, [this] { SpinEdit1Change(); });
  // Only the Slope and Tmid arrows have handlers; UpDown4 and UpDown5 just step their associated
  // boxes.
  UpDown6->OnClick.Connect(g, [this](vcl::UpDownButton) { UpDown6Click(); });
  UpDown7->OnClick.Connect(g, [this](vcl::UpDownButton) { UpDown7Click(); });

  ShowOnMouseMove(Panel3, "Growth Function page");
}

// Clamping means a negative item returns Image1 and an item past the end returns the last slot.
vcl::Image* TForm2::GrowthPlotImage(int item) const {
  vcl::Image* const images[GrowthPlotCount] = {Image1, Image2, Image3, Image12, Image4, Image5};
  return images[std::clamp(item, 0, GrowthPlotCount - 1)];
}

// The current folder is recorded before the dialog opens. On Cancel the data text is left as it
// was.
void TForm2::Button1Click() {
  ctx_.State.CurrentDir = CurrentFolderOrDot();
  const std::optional<std::string> file = ctx_.Dialogs.OpenFile(FileDialogRequest{});
  if (!file) return;
  RichEdit4->SetText(ReadGrowthDataFile(*file));
}

// Fits from the lines now in the data box, not from the file last read, so edits made by hand take
// part.
void TForm2::Button2Click() {
  GrowthPageControls controls(*this, ctx_.Dialogs);
  FitGrowthCurve(ctx_.State, RichEdit4->Lines(), controls, ctx_.Format);
}

// Draws from the current state without fitting; its button is hidden when the page is built.
void TForm2::Button3Click() {
  GrowthPageControls controls(*this, ctx_.Dialogs);
  DrawGrowthCurve(ctx_.State, controls, ctx_.Format);
}

// Plots that have never been drawn are skipped, so only drawn plots are written.
void TForm2::Button4Click() {
  for (const GrowthPlotFile& file : kGrowthPlotFiles) {
    const vcl::Image* image = GrowthPlotImage(file.Item);
    if (image->HasPicture()) SaveBitmap24(file.FileName, FromQImage(image->Picture()));
  }
}

// A new scale reruns the whole fit from the data text rather than only redrawing.
void TForm2::SpinEdit1Change() { Button2Click(); }

void TForm2::UpDown6Click() {
  GrowthPageControls controls(*this, ctx_.Dialogs);
  SlopeUpDownClick(ctx_.State, controls, ctx_.Format);
}

void TForm2::UpDown7Click() {
  GrowthPageControls controls(*this, ctx_.Dialogs);
  TmidUpDownClick(ctx_.State, controls, ctx_.Format);
}

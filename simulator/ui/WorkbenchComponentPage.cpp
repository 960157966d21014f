// "Component" page: the leaf and flower shapes, their size, scale and angle
// controls, the petal count and the two outline previews; and "Leaf
// Arrangement", which lives on the "Parameter" page.
#include <QCoreApplication>

#include <string>

#include "common/vcl/Naming.h"
#include "common/vcl/Strings.h"
#include "simulator/model/ShapeControls.h"
#include "simulator/model/ShapeLibrary.h"
#include "simulator/ui/LeafEditorLaunch.h"
#include "simulator/ui/RgbPictures.h"
#include "simulator/ui/TForm2.h"

namespace {

// The members of the six sliders, in ShapeSliders() order.
struct ShapeSliderMembers {
  // Member pointer to the form's field for this slider; it is set by BuildComponentPage and read
  // back by every handler.
  vcl::TrackBar* TForm2::*Bar;
  void (TForm2::*Change)();
};
// Entry i must match entry i of ShapeSliders(): the build loop, the connect loop and
// ShapeSliderChange all pair the two by index.
const ShapeSliderMembers kShapeSliderMembers[ShapeSliderCount] = {
    {&TForm2::TrackBar11, &TForm2::TrackBar11Change}, {&TForm2::TrackBar12, &TForm2::TrackBar12Change},
    {&TForm2::TrackBar13, &TForm2::TrackBar13Change}, {&TForm2::TrackBar14, &TForm2::TrackBar14Change},
    {&TForm2::TrackBar17, &TForm2::TrackBar17Change}, {&TForm2::TrackBar18, &TForm2::TrackBar18Change},
};

// Returned so that ShapeModeClick can change the caption when the shape mode changes.
vcl::Label* Heading(QWidget* parent, const char* name, const char* caption, int y) {
  auto* label = new vcl::Label(parent, name, caption);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setGeometry(8, y, 200, 16);
  return label;
}

// A spin of 1 to 100 beside its label, named after it.
vcl::SpinEdit* Spin(QWidget* parent, const char* name, vcl::Label* label, int y, int value) {
  auto* spin = new vcl::SpinEdit(parent, name);
  label->SetFocusControl(spin);
  spin->setGeometry(120, y, 60, 22);
  spin->SetRange(1, 100);
  spin->SetValue(value);
  return spin;
}

}  // namespace

void TForm2::BuildComponentPage() {
  Panel4 = AddPageControl(PageControl3, "PageControl3", "Component", "Panel4", 2);

  Button5 = new vcl::Button(Panel4, "Button5", "Open 3D Surface");
  Button5->setGeometry(8, 8, 150, 25);
  Button6 = new vcl::Button(Panel4, "Button6", "New Surface");
  Button6->setGeometry(8, 38, 150, 25);

  RadioButton9 = new vcl::RadioButton(Panel4, "RadioButton9", "Leaf Surface");
  RadioButton9->setGeometry(200, 10, 130, 20);
  RadioButton10 = new vcl::RadioButton(Panel4, "RadioButton10", "Flower Surface");
  RadioButton10->setGeometry(200, 32, 130, 20);
  RadioButton9->SetChecked(true);

  Label16 = new vcl::Label(Panel4, "Label16", "Select Leaf Type");
  Label16->setGeometry(8, 76, 110, 16);
  ComboBox1 = new vcl::ComboBox(Panel4, "ComboBox1");
  Label16->SetFocusControl(ComboBox1);  // the name follows the mode's caption
  ComboBox1->setGeometry(120, 72, 220, 22);
  ComboBox1->SetText("No Library");

  Label22 = new vcl::Label(Panel4, "Label22", "Leaf Size");
  Label22->setGeometry(8, 106, 110, 16);
  SpinEdit5 = Spin(Panel4, "SpinEdit5", Label22, 102, 15);
  SpinEdit5->SetEditorEnabled(false);

  Label28 = Heading(Panel4, "Label28", "Leaf Scale", 134);
  Label32 = Heading(Panel4, "Label32", "Leaf Angle", 250);
  for (int i = 0; i < ShapeSliderCount; ++i) {
    const ShapeSliderSetting& row = ShapeSliders()[static_cast<std::size_t>(i)];
    // Rows 0 to 2 are the scale sliders from y 152 and rows 3 to 5 the angle sliders from y 268,
    // each 32 apart. For example, i = 4 gives 268 + 1 × 32 = 300.
    const int y = (i < 3 ? 152 : 268) + (i % 3) * 32;
    auto* label = new vcl::Label(Panel4, std::string(row.Name) + "Label", row.AxisLabel);
    label->setGeometry(16, y + 6, 60, 16);
    auto* bar = new vcl::TrackBar(Panel4, row.Name);
    // The accessible names follow the same split, with "Scale " for the first three rows and
    // "Angle " for the rest.
    vcl::SetAccessibleName(bar, std::string(i < 3 ? "Scale " : "Angle ") + row.AxisLabel);
    bar->setGeometry(80, y, 380, 30);
    bar->SetRange(row.Min, row.Max);
    bar->SetFrequency(row.Frequency);
    bar->SetLineSize(1);
    // Unlike the animation sliders, the page step here equals the tick frequency.
    bar->SetPageSize(row.Frequency);
    bar->SetPosition(row.Start);
    // Stores the bar in the form field that kShapeSliderMembers gives for this row.
    this->*kShapeSliderMembers[i].Bar = bar;
  }

  Label33 = new vcl::Label(Panel4, "Label33", "Number of Petals");
  Label33->setGeometry(8, 404, 110, 16);
  // The petal count starts at 8. Its value also reaches the state in FormShow and at each mode
  // switch.
  SpinEdit6 = Spin(Panel4, "SpinEdit6", Label33, 400, 8);

  ScrollBox3 = new QScrollArea(Panel4);
  vcl::SetName(ScrollBox3, "ScrollBox3");
  ScrollBox3->setWidgetResizable(true);
  ScrollBox3->setGeometry(8, 436, 460, 200);
  auto* previews = new QWidget;
  previews->setObjectName("ScrollBox3Previews");
  Label53 = new vcl::Label(previews, "Label53", "Leaf Shape");
  // Both previews are PreviewWidth by PreviewHeight, the size that ComboBox1Change draws into; the
  // flower column starts at x 200.
  Label53->setGeometry(4, 4, PreviewWidth, 16);
  Image6 = new vcl::Image(previews, "Image6");
  vcl::SetAccessibleName(Image6, "Leaf Shape");
  Image6->setGeometry(4, 22, PreviewWidth, PreviewHeight);
  Label54 = new vcl::Label(previews, "Label54", "Flower Shape");
  Label54->setGeometry(200, 4, PreviewWidth, 16);
  Image7 = new vcl::Image(previews, "Image7");
  vcl::SetAccessibleName(Image7, "Flower Shape");
  Image7->setGeometry(200, 22, PreviewWidth, PreviewHeight);
  // The minimum size makes the scroll area scroll whenever it is smaller than 390 by 180.
  previews->setMinimumSize(390, 180);
  ScrollBox3->setWidget(previews);

  // The library buffer: never shown.
  RichEdit6 = new vcl::RichEdit(Panel4, "RichEdit6");
  vcl::SetAccessibleName(RichEdit6, "Leaf library");
  RichEdit6->SetWordWrap(false);
  RichEdit6->SetKeptWhileHidden(true);  // a library of megabytes is never laid out
  RichEdit6->hide();

  const auto connect = [this](vcl::Event<>& event, void (TForm2::*handler)()) {
    event.Connect(ctx_.Guard, [this, handler] { (this->*handler)(); });
  };
  connect(Button5->OnClick, &TForm2::Button5Click);
  connect(Button6->OnClick, &TForm2::Button6Click);
  connect(ComboBox1->OnChange, &TForm2::ComboBox1Change);
  connect(RadioButton9->OnClick, &TForm2::RadioButton9Click);
  connect(RadioButton10->OnClick, &TForm2::RadioButton10Click);
  // Each shape slider's change event goes to the handler paired with it in kShapeSliderMembers.
  for (const ShapeSliderMembers& m : kShapeSliderMembers) connect((this->*m.Bar)->OnChange, m.Change);
  connect(SpinEdit5->OnChange, &TForm2::SpinEdit5Change);
  connect(SpinEdit6->OnChange, &TForm2::SpinEdit6Change);

  ShowOnMouseMove(Panel4, "Component page");
}

// Built for a caller that places it at row y; the label sits 6 pixels below y, and the slider runs
// 1 to 50 from 1.
void TForm2::BuildLeafArrangement(QWidget* parent, int y) {
  Label73 = new vcl::Label(parent, "Label73", "Leaf Arrangement");
  Label73->setGeometry(8, y + 6, 170, 16);
  TrackBar31 = new vcl::TrackBar(parent, "TrackBar31");
  vcl::SetAccessibleName(TrackBar31, "Leaf Arrangement");
  TrackBar31->setGeometry(180, y, 280, 30);
  TrackBar31->SetRange(1, 50);
  TrackBar31->SetFrequency(2);
  TrackBar31->SetLineSize(1);
  TrackBar31->SetPageSize(2);
  TrackBar31->SetPosition(1);
  TrackBar31->OnChange.Connect(ctx_.Guard, [this] { TrackBar31Change(); });
}

// With neither button checked the result is None, which stops ComboBox1Change before it draws a
// preview.
ShapeMode TForm2::SelectedShapeMode() const {
  if (RadioButton9->Checked()) return ShapeMode::Leaf;
  if (RadioButton10->Checked()) return ShapeMode::Flower;
  return ShapeMode::None;
}

void TForm2::ShapeModeClick(const vcl::RadioButton* button, ShapeMode mode) {
  // Only the button that is checked after the click acts; a click that leaves its button unchecked
  // does nothing.
  if (!button->Checked()) return;
  const ShapeModeCaptions captions = CaptionsOf(mode);
  Label16->SetCaption(captions.SelectType);
  Label22->SetCaption(captions.Size);
  Label28->SetCaption(captions.Scale);
  Label32->SetCaption(captions.Angle);
  // A slider that moves runs its handler, which writes the rounded and
  // clamped position back into the mode's value.
  for (int i = 0; i < ShapeSliderCount; ++i)
    (this->*kShapeSliderMembers[i].Bar)
        ->SetPosition(ShapeSliderPosition(ctx_.State, mode, ShapeSliders()[static_cast<std::size_t>(i)]));
  Label33->setVisible(mode == ShapeMode::Flower);
  SpinEdit6->setVisible(mode == ShapeMode::Flower);
  // Runs after the sliders have written the new mode's values, and takes the current petal count.
  FinishShapeModeSwitch(ctx_.State, mode, SpinEdit6->Value());
}

void TForm2::Button5Click() {
  FileDialogRequest request;
  request.InitialDir = ".";
  // Cancelled, the buffer is read again as it stands.
  if (const auto path = ctx_.Dialogs.OpenFile(request)) RichEdit6->LoadFromFile(*path);
  // The box is emptied and refilled from the buffer each time, so an empty listing leaves only the
  // "Select Leaf Type" text.
  ComboBox1->Clear();
  const SurfaceLibraryListing listing = ReadSurfaceLibrary(ctx_.State, RichEdit6->Lines(), ctx_.Format);
  ComboBox1->SetText("Select Leaf Type");
  for (const std::string& name : listing.Names) ComboBox1->Add(name);
  // The listing's message is shown only when it is not empty, after the names are in the box.
  if (!listing.Message.empty()) ctx_.Dialogs.ShowMessage(listing.Message);
}

void TForm2::ComboBox1Change() {
  ctx_.Dialogs.ShowMessage(ChooseSurfaceIndex(ctx_.State, ComboBox1->ItemIndex()));
  // The choice is stored first. A preview is drawn only when a surface counts as chosen and a
  // shape mode is selected.
  if (!SurfaceChosen(ctx_.State)) return;
  const ShapeMode mode = SelectedShapeMode();
  if (mode == ShapeMode::None) return;
  // Drawn into a fresh image of the preview size. It goes to the leaf image or the flower image
  // according to the mode.
  RgbImage preview(PreviewWidth, PreviewHeight);
  PrepareChosenSurface(ctx_.State, mode, SpinEdit5->Value(), preview);
  (mode == ShapeMode::Leaf ? Image6 : Image7)->SetPicture(ToQImage(preview));
}

void TForm2::RadioButton9Click() { ShapeModeClick(RadioButton9, ShapeMode::Leaf); }
void TForm2::RadioButton10Click() { ShapeModeClick(RadioButton10, ShapeMode::Flower); }

void TForm2::ShapeSliderChange(int index) {
  const ShapeSliderSetting& setting = ShapeSliders()[static_cast<std::size_t>(index)];
  // Index i takes the bar from kShapeSliderMembers and the setting from entry i of ShapeSliders().
  // An empty status from the model leaves the status bar as it was.
  const int position = (this->*kShapeSliderMembers[index].Bar)->Position();
  const std::string status = StoreShapeSlider(ctx_.State, SelectedShapeMode(), setting, position, ctx_.Format);
  if (!status.empty()) SetStatusText(status);
}

void TForm2::TrackBar11Change() { ShapeSliderChange(0); }
void TForm2::TrackBar12Change() { ShapeSliderChange(1); }
void TForm2::TrackBar13Change() { ShapeSliderChange(2); }
void TForm2::TrackBar14Change() { ShapeSliderChange(3); }
void TForm2::TrackBar17Change() { ShapeSliderChange(4); }
void TForm2::TrackBar18Change() { ShapeSliderChange(5); }

// Stored for the selected mode, which is None when neither shape button is checked.
void TForm2::SpinEdit5Change() { StoreSizeDivisor(ctx_.State, SelectedShapeMode(), SpinEdit5->Value()); }
void TForm2::SpinEdit6Change() { ctx_.State.PetalCount = SpinEdit6->Value(); }
void TForm2::TrackBar31Change() { ArrangeLeaves(ctx_.State, TrackBar31->Position()); }

// Nothing is reported, whether the editor starts or not.
void TForm2::Button6Click() { StartLeafEditor(vcl::PathFromQt(QCoreApplication::applicationDirPath())); }

// "Material" page: the colour editor for the eight ColorTable entries and the
// leaf texture controls. The scroll bars, spin edits and radio buttons drive
// one another through their change events; each chain ends where a control
// is set to the value it holds already.
#include <GL/gl.h>

#include <string>

#include "common/dialog/CurrentFolder.h"
#include "common/vcl/Label.h"
#include "common/vcl/Mouse.h"
#include "common/vcl/Naming.h"
#include "common/vcl/Strings.h"
#include "simulator/model/LeafTextureList.h"
#include "simulator/model/MaterialOrgans.h"
#include "simulator/render/Textures.h"
#include "simulator/ui/ButtonPictures.h"
#include "simulator/ui/TForm2.h"
#include "simulator/ui/TfrmCube.h"

namespace {

// Members of the organs' radio buttons and swatches, in MaterialOrgans order.
struct OrganMembers {
  vcl::RadioButton* TForm2::*Radio;
  vcl::Panel* TForm2::*Swatch;
  void (TForm2::*Click)();
};
const OrganMembers kOrganMembers[MaterialOrganCount] = {
    {&TForm2::RadioButton1, &TForm2::Panel16, &TForm2::RadioButton1Click},
    {&TForm2::RadioButton2, &TForm2::Panel17, &TForm2::RadioButton2Click},
    {&TForm2::RadioButton3, &TForm2::Panel18, &TForm2::RadioButton3Click},
    {&TForm2::RadioButton4, &TForm2::Panel19, &TForm2::RadioButton4Click},
    {&TForm2::RadioButton5, &TForm2::Panel20, &TForm2::RadioButton5Click},
    {&TForm2::RadioButton6, &TForm2::Panel21, &TForm2::RadioButton6Click},
    {&TForm2::RadioButton7, &TForm2::Panel22, &TForm2::RadioButton7Click},
    {&TForm2::RadioButton8, &TForm2::Panel23, &TForm2::RadioButton8Click},
};

RGBColor ToRGB(const ColorTriple& c) { return {c.R, c.G, c.B}; }

}  // namespace

void TForm2::BuildMaterialPage() {
  Panel7 = AddPageControl(PageControl6, "PageControl6", "Material", "Panel7", 5);

  auto* heading = new vcl::Label(Panel7, "MaterialColorLabel", "Material Color setting");
  heading->setStyleSheet("color: blue; font-weight: bold;");
  heading->setGeometry(8, 8, 300, 18);

  Panel15 = new vcl::Panel(Panel7, "Panel15", "Color");
  vcl::SetAccessibleName(Panel15, "Color");
  Panel15->SetColor(ToRGB(ColorSwatchStart));
  Panel15->setGeometry(8, 34, 64, 84);

  const struct {
    vcl::ScrollBar* TForm2::*Bar;
    vcl::SpinEdit* TForm2::*Spin;
    const char* BarName;
    const char* SpinName;
    const char* Caption;
    int Start;
  } channels[] = {
      {&TForm2::ScrollBar1, &TForm2::SpinEdit2, "ScrollBar1", "SpinEdit2", "Red", ColorBarsStart.R},
      {&TForm2::ScrollBar2, &TForm2::SpinEdit3, "ScrollBar2", "SpinEdit3", "Green", ColorBarsStart.G},
      {&TForm2::ScrollBar3, &TForm2::SpinEdit4, "ScrollBar3", "SpinEdit4", "Blue", ColorBarsStart.B},
  };
  int y = 36;
  for (const auto& channel : channels) {
    auto* label = new vcl::Label(Panel7, std::string(channel.BarName) + "Label", channel.Caption);
    label->setGeometry(80, y + 2, 40, 16);
    auto* bar = new vcl::ScrollBar(Panel7, channel.BarName);
    vcl::SetAccessibleName(bar, channel.Caption);
    bar->setGeometry(122, y, 250, 18);
    bar->SetRange(0, 255);
    bar->SetSmallChange(1);
    bar->SetLargeChange(1);
    bar->SetPosition(channel.Start);
    this->*channel.Bar = bar;
    auto* spin = new vcl::SpinEdit(Panel7, channel.SpinName);
    vcl::SetAccessibleName(spin, std::string(channel.Caption) + " number");
    spin->setGeometry(380, y - 3, 64, 24);
    spin->SetRange(0, 255);
    spin->SetIncrement(1);
    spin->SetValue(0);
    spin->SetEditorEnabled(false);
    this->*channel.Spin = spin;
    y += 28;
  }

  // The organs in three rows, each radio button with its swatch to the right.
  for (int i = 0; i < MaterialOrganCount; ++i) {
    const MaterialOrgan& organ = MaterialOrgans()[static_cast<std::size_t>(i)];
    const int left = 8 + 150 * organ.Column;
    const int top = 136 + 28 * organ.Row;
    auto* radio = new vcl::RadioButton(Panel7, organ.Radio, organ.Caption);
    radio->setGeometry(left, top, 100, 20);
    auto* swatch = new vcl::Panel(Panel7, organ.Swatch);
    vcl::SetAccessibleName(swatch, std::string(organ.Caption) + " colour");
    swatch->SetColor(ToRGB(organ.SwatchStart));
    swatch->setGeometry(left + 102, top, 32, 20);
    this->*kOrganMembers[i].Radio = radio;
    this->*kOrganMembers[i].Swatch = swatch;
  }
  RadioButton1->SetChecked(true);

  // The leaf texture controls.
  CheckBox3 = new vcl::CheckBox(Panel7, "CheckBox3", "Set Leaf Texture");
  CheckBox3->setGeometry(8, 236, 200, 20);
  CheckBox3->SetChecked(true);
  ComboBox3 = new vcl::ComboBox(Panel7, "ComboBox3", vcl::ComboStyle::DropDown);
  vcl::SetAccessibleName(ComboBox3, "Select Leaf Texture");
  ComboBox3->setGeometry(8, 262, 200, 24);
  for (const LeafTextureItem& item : LeafTextureItems()) ComboBox3->Add(item.Caption);
  ComboBox3->SetText("Select Leaf Texture");
  BitBtn14 = new vcl::Button(Panel7, "BitBtn14");
  vcl::SetAccessibleName(BitBtn14, "Open Leaf Texture Image");
  BitBtn14->setGeometry(8, 296, 72, 72);
  BitBtn14->setIconSize(QSize(64, 64));
  BitBtn14->setIcon(LeafPicture());

  vcl::Guard& guard = ctx_.Guard;
  for (vcl::ScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3})
    bar->OnChange.Connect(guard, [this] { ScrollBar1Change(); });
  SpinEdit2->OnChange.Connect(guard, [this] { SpinEdit2Change(); });
  SpinEdit3->OnChange.Connect(guard, [this] { SpinEdit3Change(); });
  SpinEdit4->OnChange.Connect(guard, [this] { SpinEdit4Change(); });
  for (const OrganMembers& m : kOrganMembers)
    (this->*m.Radio)->OnClick.Connect(guard, [this, click = m.Click] { (this->*click)(); });
  vcl::Mouse(Panel15)->OnClick.Connect(guard, [this] { Panel15Click(); });
  CheckBox3->OnClick.Connect(guard, [this] { CheckBox3Click(); });
  ComboBox3->OnChange.Connect(guard, [this] { ComboBox3Change(); });
  BitBtn14->OnClick.Connect(guard, [this] { BitBtn14Click(); });

  ShowOnMouseMove(Panel7, "Material page");
  ShowOnMouseMove(BitBtn14, "Open Leaf Texture Image");
}

void TForm2::ScrollBar1Change() {
  const RGBColor color{ScrollBar1->Position(), ScrollBar2->Position(), ScrollBar3->Position()};
  SpinEdit2->SetValue(color.R);
  SpinEdit3->SetValue(color.G);
  SpinEdit4->SetValue(color.B);
  Panel15->SetColor(color);
  for (int i = 0; i < MaterialOrganCount; ++i) {
    if (!(this->*kOrganMembers[i].Radio)->Checked()) continue;
    (this->*kOrganMembers[i].Swatch)->SetColor(color);
    ctx_.State.ColorTable[MaterialOrgans()[static_cast<std::size_t>(i)].Entry] = {color.R, color.G, color.B};
    return;
  }
}

void TForm2::SpinEdit2Change() { ScrollBar1->SetPosition(SpinEdit2->Value()); }
void TForm2::SpinEdit3Change() { ScrollBar2->SetPosition(SpinEdit3->Value()); }
void TForm2::SpinEdit4Change() { ScrollBar3->SetPosition(SpinEdit4->Value()); }

// Each bar that moves runs ScrollBar1Change with the bars as they stand, so
// the colour is taken once, before the first bar moves: a swatch rewritten
// on the way must not feed a later channel. When no bar moves, no change
// event writes the colour, so it is passed through the editor directly.
void TForm2::SetColorBars(const RGBColor& color) {
  bool moved = false;
  for (auto [bar, value] : {std::pair{ScrollBar1, color.R}, {ScrollBar2, color.G}, {ScrollBar3, color.B}}) {
    const int before = bar->Position();
    bar->SetPosition(value);
    moved = moved || bar->Position() != before;
  }
  if (!moved) ScrollBar1Change();
}

void TForm2::SelectOrganColor(const vcl::Panel* swatch) { SetColorBars(swatch->Color()); }

void TForm2::RadioButton1Click() { SelectOrganColor(Panel16); }
void TForm2::RadioButton2Click() { SelectOrganColor(Panel17); }
void TForm2::RadioButton3Click() { SelectOrganColor(Panel18); }
void TForm2::RadioButton4Click() { SelectOrganColor(Panel19); }
void TForm2::RadioButton5Click() { SelectOrganColor(Panel20); }
void TForm2::RadioButton6Click() { SelectOrganColor(Panel21); }
void TForm2::RadioButton7Click() { SelectOrganColor(Panel22); }
void TForm2::RadioButton8Click() { SelectOrganColor(Panel23); }

void TForm2::Panel15Click() {
  if (const std::optional<RGBColor> chosen = ctx_.Dialogs.PickColor(ColorDialog1Color)) {
    ColorDialog1Color = *chosen;
    Panel15->SetColor(*chosen);
  }
  // Also on Cancel: the swatch's colour goes to the selected organ.
  SetColorBars(Panel15->Color());
}

void TForm2::CheckBox3Click() {
  const bool on = CheckBox3->Checked();
  ComboBox3->setVisible(on);
  BitBtn14->setVisible(on);
  ctx_.State.TextureOn = on;
}

// A list choice starts the slots again: it always lands in slot 2.
void TForm2::ComboBox3Change() {
  SimulationState& s = ctx_.State;
  s.CurrentDir = CurrentFolderOrDot();
  const bool context = ctx_.frmCube != nullptr && ctx_.frmCube->MakeCurrent();
  if (context) glEnable(GL_TEXTURE_2D);
  s.LeafTextureSlot = 1;
  const int item = ComboBox3->ItemIndex();
  if (item < 0 || !context) return;
  LoadLeafTexture(s, LeafTextureItems()[static_cast<std::size_t>(item)].File);
}

void TForm2::BitBtn14Click() {
  FileDialogRequest request;
  request.Filter = "Bitmap files (*.bmp)|*.bmp";
  const std::optional<std::string> file = ctx_.Dialogs.OpenFile(request);
  if (!file) return;
  if (ctx_.frmCube != nullptr && ctx_.frmCube->MakeCurrent()) LoadLeafTexture(ctx_.State, *file);
  // The button shows the picked picture; one that is no picture leaves the
  // button's picture as it was.
  const QPixmap picture(vcl::PathToQt(*file));
  if (!picture.isNull()) BitBtn14->setIcon(picture);
}
